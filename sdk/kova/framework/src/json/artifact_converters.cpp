/*
 * Converts artifact usages to and from fixed texts, and lines to and from packed binary records. A
 * line becomes 20 little-endian bytes through putLine, and the byte vector converter then turns
 * those bytes into a JSON string; reading runs the same steps backwards through readLine. Unknown
 * usages and byte counts that do not fit the record size raise std::invalid_argument.
 */
#include <kova/json/artifact_converters.h>

#include "little_endian.h"

#include <stdexcept>

namespace kova { namespace json {

using namespace kova::features::artifact_provider;

namespace {

// Indexed by the enum value, so the order of the texts must follow the values of ArtifactUsage.
const char* const artifactUsageTexts[] = {"virtual_wall", "virtual_track"};

// Four floats and one 32-bit id: 4 * 4 + 4 = 20 bytes. putLine and readLine must agree with this
// size and with each other's offsets.
const std::size_t lineSize = 20;

void putLine(std::uint8_t* out, const core::Line& line)
{
    little_endian::putFloat(out, line.startP().x());
    little_endian::putFloat(out + 4, line.startP().y());
    little_endian::putFloat(out + 8, line.endP().x());
    little_endian::putFloat(out + 12, line.endP().y());
    // The id is stored as its unsigned bit pattern, so -1 is written as 0xFFFFFFFF and readLine
    // casts it back to -1.
    little_endian::putUint32(out + 16, static_cast<std::uint32_t>(line.segmentId()));
}

core::Line readLine(const std::uint8_t* in)
{
    return core::Line(core::Point(little_endian::getFloat(in), little_endian::getFloat(in + 4)),
                      core::Point(little_endian::getFloat(in + 8), little_endian::getFloat(in + 12)),
                      static_cast<std::int32_t>(little_endian::getUint32(in + 16)));
}

} // namespace

Json::Value JsonConverter<ArtifactUsage>::toJson(const ArtifactUsage& value)
{
    // Checked before the lookup, because any other value would index outside the two-entry table.
    if (value != ArtifactUsageVirtualWall && value != ArtifactUsageVirtualTrack)
        throw std::invalid_argument("value");
    return Json::Value(artifactUsageTexts[value]);
}

ArtifactUsage JsonConverter<ArtifactUsage>::fromJson(const Json::Value& value)
{
    if (value.isString()) {
        const std::string text = value.asString();
        if (text == artifactUsageTexts[ArtifactUsageVirtualWall])
            return ArtifactUsageVirtualWall;
        if (text == artifactUsageTexts[ArtifactUsageVirtualTrack])
            return ArtifactUsageVirtualTrack;
    }
    throw std::invalid_argument("value");
}

Json::Value JsonConverter<core::Line>::toJson(const core::Line& value)
{
    std::vector<std::uint8_t> bytes(lineSize);
    putLine(bytes.data(), value);
    // The qualified name is needed: a plain toJson would find this converter's own member and hide
    // the namespace function.
    return kova::json::toJson(bytes);
}

core::Line JsonConverter<core::Line>::fromJson(const Json::Value& value)
{
    const std::vector<std::uint8_t> bytes = kova::json::fromJson<std::vector<std::uint8_t>>(value);
    if (bytes.size() != lineSize)
        throw std::invalid_argument("value");
    return readLine(bytes.data());
}

Json::Value JsonConverter<std::vector<core::Line>>::toJson(const std::vector<core::Line>& value)
{
    std::vector<std::uint8_t> bytes(value.size() * lineSize);
    for (std::size_t i = 0; i < value.size(); ++i)
        putLine(&bytes[i * lineSize], value[i]);
    return kova::json::toJson(bytes);
}

std::vector<core::Line> JsonConverter<std::vector<core::Line>>::fromJson(const Json::Value& value)
{
    // Expects an object and takes the packed block from its "lines" member.
    const std::vector<std::uint8_t> bytes = readMember<std::vector<std::uint8_t>>(value, "lines");
    // Only whole records are accepted: 40 bytes give two lines, while 45 leave a remainder of 5
    // and throw.
    if (bytes.size() % lineSize != 0)
        throw std::invalid_argument("value");
    std::vector<core::Line> lines;
    lines.reserve(bytes.size() / lineSize);
    for (std::size_t at = 0; at < bytes.size(); at += lineSize)
        lines.push_back(readLine(&bytes[at]));
    return lines;
}

}} // namespace kova::json
