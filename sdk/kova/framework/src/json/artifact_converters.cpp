#include <kova/json/artifact_converters.h>

#include <stdexcept>

namespace kova { namespace json {

using namespace kova::features::artifact_provider;

namespace {

const char* const artifactUsageTexts[] = {"virtual_wall", "virtual_track"};

} // namespace

Json::Value JsonConverter<ArtifactUsage>::toJson(const ArtifactUsage& value)
{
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

}} // namespace kova::json
