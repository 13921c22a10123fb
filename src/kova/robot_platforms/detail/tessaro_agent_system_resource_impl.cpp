#include <kova/robot_platforms/detail/tessaro_agent_system_resource_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::system::util::CompletionOf;

TessaroAgentSystemResourceImpl::TessaroAgentSystemResourceImpl(boost::shared_ptr<TessaroHttpsClient> client,
                                                               DepthFrameAccumulator::Clock clock)
    : TessaroSystemResourceImpl(boost::shared_ptr<TessaroAsyncClient>(client), clock)
{
}

int TessaroAgentSystemResourceImpl::getBatteryPercentage()
{
    return requestAndWait<int>([client = client_](CompletionOf<int> done) { client->getBatteryPercentage(done); });
}

bool TessaroAgentSystemResourceImpl::getBatteryIsCharging()
{
    return requestAndWait<bool>([client = client_](CompletionOf<bool> done) { client->getBatteryIsCharging(done); });
}

bool TessaroAgentSystemResourceImpl::getDCIsConnected()
{
    return requestAndWait<bool>([client = client_](CompletionOf<bool> done) { client->getDCIsConnected(done); });
}

int TessaroAgentSystemResourceImpl::getBoardTemperature()
{
    return requestAndWait<int>([client = client_](CompletionOf<int> done) { client->getBoardTemperature(done); });
}

}}} // namespace kova::robot_platforms::detail
