#include <kova/features/statistics_provider.h>

namespace kova { namespace features {

StatisticsProvider::StatisticsProvider() = default;
StatisticsProvider::StatisticsProvider(const boost::shared_ptr<detail::StatisticsProviderImpl>& impl) : Feature(impl) {}
StatisticsProvider::StatisticsProvider(const StatisticsProvider& other) = default;
StatisticsProvider& StatisticsProvider::operator=(const StatisticsProvider& other) = default;
StatisticsProvider::~StatisticsProvider() = default;

}} // namespace kova::features
