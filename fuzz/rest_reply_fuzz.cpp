// Random replies into the REST decoders (TessaroHttpsClient::onResponse of every result
// type) and random texts and formats into the date parser: no crash, every decoder calls its
// handler exactly once, and a parse never ends outside its text.
#include <kova/robot_platforms/detail/rest/strptime.h>
#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include "fuzz_support.h"

#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

namespace rest = kova::robot_platforms::detail::rest;
namespace objects = kova::robot_platforms::detail::objects;
using namespace kova::features;
using kova::robot_platforms::detail::TessaroHttpsClient;
using kova::robot_platforms::detail::TessaroHttpsRequest;
using kova::robot_platforms::detail::TessaroHttpsResponse;

// The text up to the first zero byte, then the format (the text itself without one).
void parseDate(const std::uint8_t* data, std::size_t size)
{
    const char* begin = reinterpret_cast<const char*>(data);
    // With input "12", a zero byte and "%d", the text is "12" and the format "%d". Without a zero
    // byte both strings hold the whole input.
    const char* nul = static_cast<const char*>(std::memchr(begin, 0, size));
    const std::string text(begin, nul ? nul : begin + size);
    // The format may hold further zero bytes; c_str() then makes strptime see only the part before
    // the first one.
    const std::string format(nul ? nul + 1 : begin, begin + size);
    std::tm tm = std::tm();
    const char* end = rest::strptime(text.c_str(), format.c_str(), &tm);
    // Null, the result for a failed parse, is accepted. Otherwise the end may be anywhere from the
    // first character to the terminator. The text holds no zero byte, so size() is its full C
    // string length.
    kova_fuzz::check(!end || (end >= text.c_str() && end <= text.c_str() + text.size()));
}

// Error code and request are default-constructed, so only the response varies between runs.
template <class T>
void decode(const TessaroHttpsResponse& response)
{
    int calls = 0;
    TessaroHttpsClient::onResponse<T>([&calls](const boost::system::error_code&, T) { ++calls; },
                                      boost::system::error_code(), TessaroHttpsRequest(), response);
    // The count is read as soon as onResponse returns, so the handler has to run inside that call;
    // a later call would also write to a dead local through the captured reference.
    kova_fuzz::check(calls == 1);
}

// Same count for the onResponse overload whose handler takes no value.
void decodeVoid(const TessaroHttpsResponse& response)
{
    int calls = 0;
    TessaroHttpsClient::onResponse([&calls](const boost::system::error_code&) { ++calls; },
                                   boost::system::error_code(), TessaroHttpsRequest(), response);
    kova_fuzz::check(calls == 1);
}

typedef void (*Decoder)(const TessaroHttpsResponse&);

// The fourth byte of a reply picks the entry modulo the table size, so the order decides what an
// existing input decodes. With 30 entries, a byte of 32 gives index 2, decodeVoid.
const Decoder decoders[] = {
    &decode<location_provider::Map>, &decode<bool>, &decodeVoid, &decode<kova::core::Rectangle>,
    &decode<kova::core::Location>, &decode<kova::core::Pose>, &decode<int>, &decode<location_provider::PointPDF>,
    &decode<location_provider::AuxLocalizationStatus>, &decode<motion_planner::Path>, &decode<std::string>,
    &decode<float>, &decode<objects::MoveActionInfo>, &decode<kova::core::ActionStatus>,
    &decode<system_resource::PowerStatus>, &decode<objects::TessaroVtmVersionInfo>, &decode<system_resource::LaserScan>,
    &decode<system_resource::DeviceInfo>, &decode<system_resource::BaseHealthInfo>,
    &decode<system_resource::NetworkStatus>, &decode<std::vector<kova::core::Line>>,
    &decode<std::vector<impact_sensor::ImpactSensorInfo>>, &decode<std::map<int, impact_sensor::ImpactSensorValue>>,
    &decode<std::vector<impact_sensor::ImpactSensorValue>>, &decode<impact_sensor::ImpactSensorValue>,
    &decode<std::vector<objects::ScheduledTask>>, &decode<objects::ScheduledTask>, &decode<objects::UpdateInfo>,
    &decode<objects::UpdateProgress>, &decode<Json::Value>,
};

// Two bytes of status, a transfer flag and a decoder kind, then the body.
void decodeReply(const std::uint8_t* data, std::size_t size)
{
    // The four header bytes must be present; exactly four means an empty body.
    if (size < 4)
        return;
    TessaroHttpsResponse response;
    // High byte first, reduced to 0 to 999: bytes 4 and 176 make 1200, which becomes status 200.
    response.setStatusCode((data[0] << 8 | data[1]) % 1000);
    // An even flag byte reports a partial transfer while the body is still set, so decoders also
    // meet failed transfers that carry data.
    response.setTransferResult((data[2] & 1) ? CURLE_OK : CURLE_PARTIAL_FILE);
    response.setBody(TessaroHttpsResponse::Bytes(data + 4, data + size));
    decoders[data[3] % (sizeof(decoders) / sizeof(decoders[0]))](response);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The lowest bit of the first byte picks the target: odd goes to the date parser, even to the
    // reply decoders. The chosen function sees only the bytes after it.
    if (data[0] & 1)
        parseDate(data + 1, size - 1);
    else
        decodeReply(data + 1, size - 1);
    return 0;
}
