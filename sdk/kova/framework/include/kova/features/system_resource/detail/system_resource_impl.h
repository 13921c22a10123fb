#pragma once

#include <kova/core/detail/feature_impl.h>

#include <string>
#include <vector>

namespace kova { namespace features { namespace detail {

// Interface of the system resource feature: the robot's power, device information, sensors, parameters and firmware.
class SystemResourceImpl : public core::detail::FeatureImpl
{
public:
    SystemResourceImpl();
    ~SystemResourceImpl() override;

    std::string getName() override;
    std::string getDescription() override;
    std::vector<std::string> getStringList() override;
};

}}} // namespace kova::features::detail
