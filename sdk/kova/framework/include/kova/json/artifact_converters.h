#pragma once

// JSON forms of artifact usages and lines.

#include <kova/features/artifact_provider/artifact_usage.h>
#include <kova/json/json_converter.h>

namespace kova { namespace json {

// "virtual_wall" or "virtual_track"; anything else fails with std::invalid_argument("value").
KOVA_JSON_CONVERTER(features::artifact_provider::ArtifactUsage)

}} // namespace kova::json
