/*
 * Replaces four status reads of the base class with direct client requests, each waited for
 * through requestFrom.
 */
#include <kova/robot_platforms/detail/tessaro_agent_system_resource_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms { namespace detail {


// The client is widened to TessaroAsyncClient for the base. Its operations are virtual, so the
// base-class member pointers used below still run the HTTPS client's own versions.
TessaroAgentSystemResourceImpl::TessaroAgentSystemResourceImpl(boost::shared_ptr<TessaroHttpsClient> client,
                                                               DepthFrameAccumulator::Clock clock)
    : TessaroSystemResourceImpl(boost::shared_ptr<TessaroAsyncClient>(client), clock)
{
}

int TessaroAgentSystemResourceImpl::getBatteryPercentage()
{
    return requestFrom<int>(client_, &TessaroAsyncClient::getBatteryPercentage);
}

bool TessaroAgentSystemResourceImpl::getBatteryIsCharging()
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::getBatteryIsCharging);
}

bool TessaroAgentSystemResourceImpl::getDCIsConnected()
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::getDCIsConnected);
}

int TessaroAgentSystemResourceImpl::getBoardTemperature()
{
    return requestFrom<int>(client_, &TessaroAsyncClient::getBoardTemperature);
}

}}} // namespace kova::robot_platforms::detail
