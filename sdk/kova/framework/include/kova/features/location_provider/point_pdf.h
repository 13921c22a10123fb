#pragma once

#include <kova/core/location.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kova { namespace features { namespace location_provider {

// One point of a points map, with its uncertainty.
struct PointPDF
{
    std::uint32_t id = 0;
    core::Location location;
    float circular_error_probability = 0.0f;
    std::vector<std::string> tags;
};

}}} // namespace kova::features::location_provider
