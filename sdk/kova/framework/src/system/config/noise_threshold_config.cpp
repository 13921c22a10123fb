#include <kova/system/config/noise_threshold_config.h>

#include <kova/system/config/config_reader.h>

namespace kova { namespace system { namespace config {

bool readNoiseThreshold(const Json::Value& node, NoiseThresholdConfig& config)
{
    if (!readField(node, "noise_threshold", config.noiseThreshold, 0.005f))
        return reportConfigError(node, "Field: %s", "noise_threshold");
    return true;
}

}}} // namespace kova::system::config
