#pragma once

#include <kova/core/pose.h>

namespace kova { namespace features { namespace impact_sensor {

// Description of one impact sensor; type and kind are controller enumerations.
struct ImpactSensorInfo
{
    int id = 0;
    core::Pose pose;
    int type = 0;
    int kind = 0;
    float refreshFreq = 0.0f;
};

}}} // namespace kova::features::impact_sensor
