#pragma once

#include <kova/features/statistics_provider/detail/statistics_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace robot_platforms { namespace detail {

// The statistics provider over the controller client: one "getstatistics" request per
// call, its whole result converted by the JSON library (null reads 0; a value it cannot
// convert fails with its exception). Nothing is caught.
class TessaroStatisticsProviderImpl : public kova::features::detail::StatisticsProviderImpl
{
public:
    explicit TessaroStatisticsProviderImpl(boost::shared_ptr<TessaroAsyncClient> client);
    ~TessaroStatisticsProviderImpl() override;

    bool getFirstFlag() override;
    bool getSecondFlag() override;

    // Option 0, read as an integer.
    int getStatisticInt() override;
    // Option 1, read as a double and narrowed to float.
    float getStatisticFloat() override;

private:
    Json::Value getStatistics(int option);

    boost::shared_ptr<TessaroAsyncClient> client_;
};

}}} // namespace kova::robot_platforms::detail
