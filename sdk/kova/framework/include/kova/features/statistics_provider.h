#pragma once

#include <kova/core/feature.h>
#include <kova/features/statistics_provider/detail/statistics_provider_impl.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace features {

// Handle of the statistics provider feature; copies share the implementation.
class StatisticsProvider : public core::Feature
{
public:
    StatisticsProvider();
    explicit StatisticsProvider(const boost::shared_ptr<detail::StatisticsProviderImpl>& impl);
    StatisticsProvider(const StatisticsProvider& other);
    StatisticsProvider& operator=(const StatisticsProvider& other);
    ~StatisticsProvider();

    // The robot's integer statistic (option 0). A reply that is no number fails with
    // the JSON library's exception.
    int getStatisticInt() const;
    // The robot's real statistic (option 1), likewise.
    float getStatisticFloat() const;
};

}} // namespace kova::features
