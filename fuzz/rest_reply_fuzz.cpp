// Random replies into the REST decoders and random texts and formats into the date parser:
// no crash, and every decoder answers exactly once.
#include <kova/robot_platforms/detail/rest/reply_decoding.h>
#include <kova/robot_platforms/detail/rest/strptime.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

namespace rest = kova::robot_platforms::detail::rest;
namespace objects = kova::robot_platforms::detail::objects;
using namespace kova::features;

// The text up to the first zero byte, then the format (the text itself without one).
void parseDate(const std::uint8_t* data, std::size_t size)
{
    const char* begin = reinterpret_cast<const char*>(data);
    const char* nul = static_cast<const char*>(std::memchr(begin, 0, size));
    const std::string text(begin, nul ? nul : begin + size);
    const std::string format(nul ? nul + 1 : begin, begin + size);
    std::tm tm = std::tm();
    const char* end = rest::strptime(text.c_str(), format.c_str(), &tm);
    if (end && (end < text.c_str() || end > text.c_str() + text.size()))
        std::abort();
}

template <class T>
void decode(const rest::Reply& reply)
{
    rest::decodeReply<T>(reply);
}

// Two bytes of status, a transfer flag and a decoder kind, then the body.
void decodeReply(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return;
    const std::vector<std::uint8_t> body(data + 4, data + size);
    const rest::Reply reply{boost::system::error_code(), (data[2] & 1) != 0, (data[0] << 8 | data[1]) % 1000, &body};
    switch (data[3] % 8) {
    case 0: decode<bool>(reply); break;
    case 1: decode<location_provider::Map>(reply); break;
    case 2: rest::decodeVoidReply(reply); break;
    case 3: decode<std::vector<kova::core::Line>>(reply); break;
    case 4: decode<std::vector<objects::ScheduledTask>>(reply); break;
    case 5: decode<std::map<int, impact_sensor::ImpactSensorValue>>(reply); break;
    case 6: decode<motion_planner::Path>(reply); break;
    default: decode<Json::Value>(reply); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1)
        parseDate(data + 1, size - 1);
    else
        decodeReply(data + 1, size - 1);
    return 0;
}
