#pragma once

#include <cstdint>

namespace kova { namespace features { namespace impact_sensor {

struct ImpactSensorValue
{
    std::uint32_t time = 0;
    float value = 0.0f;
};

}}} // namespace kova::features::impact_sensor
