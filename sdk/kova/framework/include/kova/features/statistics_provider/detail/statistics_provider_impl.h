#pragma once

#include <kova/core/detail/feature_impl.h>

#include <string>
#include <vector>

namespace kova { namespace features { namespace detail {

// Interface of the statistics provider feature: the robot's statistics.
class StatisticsProviderImpl : public core::detail::FeatureImpl
{
public:
    StatisticsProviderImpl();
    ~StatisticsProviderImpl() override;

    std::string getName() override;
    std::string getDescription() override;
    std::vector<std::string> getStringList() override;

    virtual int getStatisticInt() = 0;
    virtual float getStatisticFloat() = 0;
};

}}} // namespace kova::features::detail
