// Random bytes as one packet's text, read by the link's packet parser and by Json::Reader
// (as the link configures it): both accept or both refuse, and what both accept reads as the
// same values: the same type at every node, doubles bit for bit (-0.0 is not 0.0), members in
// the same order. Json::Reader's throw on deep nesting counts as a refusal.
#include <kova/robot_platforms/detail/tessaro_packet_parser.h>

#include "fuzz_support.h"

#include <json/reader.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>

namespace {

bool same(const Json::Value& ours, const Json::Value& theirs)
{
    if (ours.type() != theirs.type())
        return false;
    switch (ours.type()) {
    case Json::realValue: {
        const double a = ours.asDouble();
        const double b = theirs.asDouble();
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    case Json::arrayValue:
        if (ours.size() != theirs.size())
            return false;
        for (Json::ArrayIndex i = 0; i < ours.size(); ++i) {
            if (!same(ours[i], theirs[i]))
                return false;
        }
        return true;
    case Json::objectValue: {
        if (ours.size() != theirs.size())
            return false;
        Json::Value::const_iterator member = theirs.begin();
        for (Json::Value::const_iterator i = ours.begin(); i != ours.end(); ++i, ++member) {
            if (i.name() != member.name() || !same(*i, *member))
                return false;
        }
        return true;
    }
    default:
        return ours == theirs;
    }
}

} // namespace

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
        kova_fuzz::check(same(ours, theirs));
    return 0;
}
