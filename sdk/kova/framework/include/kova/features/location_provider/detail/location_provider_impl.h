#pragma once

#include <kova/core/detail/feature_impl.h>

#include <string>
#include <vector>

namespace kova { namespace features { namespace detail {

// Interface of the location provider feature: the robot's maps, location, pose and localization.
class LocationProviderImpl : public core::detail::FeatureImpl
{
public:
    LocationProviderImpl();
    ~LocationProviderImpl() override;

    std::string getName() override;
    std::string getDescription() override;
    std::vector<std::string> getStringList() override;
};

}}} // namespace kova::features::detail
