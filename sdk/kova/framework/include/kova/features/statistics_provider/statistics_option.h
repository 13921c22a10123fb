#pragma once

namespace kova { namespace features { namespace statistics_provider {

// Statistics selector; controller-defined values (0 and 1 are used), passed through unchanged.
enum StatisticsOption : int
{
};

}}} // namespace kova::features::statistics_provider
