#pragma once

// JSON forms of artifact usages and lines.

#include <kova/core/line.h>
#include <kova/features/artifact_provider/artifact_usage.h>
#include <kova/json/json_converter.h>

namespace kova { namespace json {

// "virtual_wall" or "virtual_track"; anything else fails with std::invalid_argument("value").
KOVA_JSON_CONVERTER(features::artifact_provider::ArtifactUsage)

// A byte block of the line's 20-byte image: start x, start y, end x, end y (little-endian
// floats), segment id (little-endian int32). Reading needs exactly 20 bytes, else
// std::invalid_argument("value"). The list form, declared in json_converter.h, is one
// block of images; its reader takes the member "lines".
KOVA_JSON_CONVERTER(core::Line)

}} // namespace kova::json
