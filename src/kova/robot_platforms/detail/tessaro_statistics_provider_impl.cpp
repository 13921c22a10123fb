#include <kova/robot_platforms/detail/tessaro_statistics_provider_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::features::statistics_provider::StatisticsOption;

TessaroStatisticsProviderImpl::TessaroStatisticsProviderImpl(boost::shared_ptr<TessaroAsyncClient> client)
    : client_(client)
{
}

TessaroStatisticsProviderImpl::~TessaroStatisticsProviderImpl() = default;

bool TessaroStatisticsProviderImpl::getFirstFlag()
{
    return true;
}

bool TessaroStatisticsProviderImpl::getSecondFlag()
{
    return true;
}

Json::Value TessaroStatisticsProviderImpl::getStatistics(int option)
{
    return requestFrom<Json::Value>(client_, &TessaroAsyncClient::getStatistics, StatisticsOption(option));
}

int TessaroStatisticsProviderImpl::getStatisticInt()
{
    return getStatistics(0).asInt();
}

float TessaroStatisticsProviderImpl::getStatisticFloat()
{
    return static_cast<float>(getStatistics(1).asDouble());
}

}}} // namespace kova::robot_platforms::detail
