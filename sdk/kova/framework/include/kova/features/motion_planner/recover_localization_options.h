#pragma once

#include <boost/optional.hpp>

namespace kova { namespace features { namespace motion_planner {

struct RecoverLocalizationOptions
{
    RecoverLocalizationOptions() {}
    explicit RecoverLocalizationOptions(const boost::optional<int>& maxRecoverTime)
        : max_recover_time(maxRecoverTime)
    {
    }

    boost::optional<int> max_recover_time; // unset by default
};

}}} // namespace kova::features::motion_planner
