/*
 * Gives the statistics provider implementation its fixed name and description and an empty string
 * list; the strings are built anew on each call, so callers own what they receive.
 */
#include <kova/features/statistics_provider/detail/statistics_provider_impl.h>

namespace kova { namespace features { namespace detail {

StatisticsProviderImpl::StatisticsProviderImpl() = default;
StatisticsProviderImpl::~StatisticsProviderImpl() = default;

std::string StatisticsProviderImpl::getName() { return "kova.features.statistics_provider"; }

std::string StatisticsProviderImpl::getDescription() { return "Statistics provider provides robot statistics data"; }

std::vector<std::string> StatisticsProviderImpl::getStringList() { return std::vector<std::string>(); }

}}} // namespace kova::features::detail
