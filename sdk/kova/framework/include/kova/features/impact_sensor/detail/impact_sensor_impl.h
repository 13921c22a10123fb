#pragma once

#include <kova/core/detail/feature_impl.h>

#include <string>
#include <vector>

namespace kova { namespace features { namespace detail {

// Interface of the impact sensor feature: the robot's impact sensors and their values.
class ImpactSensorImpl : public core::detail::FeatureImpl
{
public:
    ImpactSensorImpl();
    ~ImpactSensorImpl() override;

    std::string getName() override;
    std::string getDescription() override;
};

}}} // namespace kova::features::detail
