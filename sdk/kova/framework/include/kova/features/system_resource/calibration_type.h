#pragma once

namespace kova { namespace features { namespace system_resource {

// Sensor calibration type; controller-defined values, passed through unchanged.
enum CalibrationType : int
{
};

}}} // namespace kova::features::system_resource
