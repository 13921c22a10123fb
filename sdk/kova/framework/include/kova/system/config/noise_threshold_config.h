#pragma once

#include <json/value.h>

namespace kova { namespace system { namespace config {

struct NoiseThresholdConfig
{
    float noiseThreshold = 0.005f; // key "noise_threshold", base units
};

// Reads the record from `node`; an absent key keeps the default. False on failure (logged).
bool readNoiseThreshold(const Json::Value& node, NoiseThresholdConfig& config);

}}} // namespace kova::system::config
