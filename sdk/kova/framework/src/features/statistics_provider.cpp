/*
 * Forwards the integer and float statistic queries from a handle to its shared
 * StatisticsProviderImpl. Each query first passes impl_ through require, which turns the base
 * feature pointer into the derived type that declares the query.
 */
#include <kova/features/statistics_provider.h>

#include <kova/system/detail/require_impl.h>

namespace kova { namespace features {

namespace {

// The operation text is typed by hand at each call, so it has to be changed together with the name
// of the calling method.
boost::shared_ptr<detail::StatisticsProviderImpl> require(const boost::shared_ptr<core::detail::FeatureImpl>& impl,
                                                          const char* operation)
{
    return system::detail::requireImpl<detail::StatisticsProviderImpl>(impl, "StatisticsProvider", operation);
}

} // namespace

StatisticsProvider::StatisticsProvider() = default;
StatisticsProvider::StatisticsProvider(const boost::shared_ptr<detail::StatisticsProviderImpl>& impl) : Feature(impl) {}
StatisticsProvider::StatisticsProvider(const StatisticsProvider& other) = default;
StatisticsProvider& StatisticsProvider::operator=(const StatisticsProvider& other) = default;
StatisticsProvider::~StatisticsProvider() = default;

int StatisticsProvider::getStatisticInt() const
{
    return require(impl_, "getStatisticInt")->getStatisticInt();
}

float StatisticsProvider::getStatisticFloat() const
{
    return require(impl_, "getStatisticFloat")->getStatisticFloat();
}

}} // namespace kova::features
