// Random bytes as one packet's text, read by the link's packet parser and by Json::Reader
// (as the link configures it): both accept or both refuse, and what both accept reads as
// equal values. Json::Reader's throw on deep nesting counts as a refusal.
#include <kova/robot_platforms/detail/tessaro_packet_parser.h>

#include "fuzz_support.h"

#include <json/reader.h>

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* begin = reinterpret_cast<const char*>(data);
    Json::Value ours;
    const bool oursParsed = kova::robot_platforms::detail::parsePacket(begin, begin + size, ours);
    Json::Value theirs;
    bool theirsParsed = false;
    try {
        theirsParsed = Json::Reader().parse(begin, begin + size, theirs, false);
    } catch (const std::exception&) {
        theirsParsed = false;
    }
    kova_fuzz::check(oursParsed == theirsParsed);
    if (oursParsed)
        kova_fuzz::check(ours == theirs);
    return 0;
}
