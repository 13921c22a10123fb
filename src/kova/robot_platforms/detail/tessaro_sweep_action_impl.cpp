#include <kova/robot_platforms/detail/tessaro_sweep_action_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::core::ActionStatus;
using kova::core::Rectangle;
using kova::features::location_provider::Map;
using kova::features::location_provider::MapKindSweepMap;
using kova::features::location_provider::MapType;
using kova::features::motion_planner::Path;

TessaroSweepActionImpl::TessaroSweepActionImpl(boost::shared_ptr<TessaroAsyncClient> client, std::uint32_t actionId,
                                               const std::string& actionName)
    : client_(client), inner_(client, actionId, actionName)
{
}

TessaroSweepActionImpl::~TessaroSweepActionImpl() = default;

ActionStatus TessaroSweepActionImpl::getStatus() { return inner_.getStatus(); }
std::string TessaroSweepActionImpl::getStage() { return inner_.getStage(); }
float TessaroSweepActionImpl::getFloatValue() { return inner_.getFloatValue(); }
void TessaroSweepActionImpl::cancel() { inner_.cancel(); }
ActionStatus TessaroSweepActionImpl::waitUntilDone() { return inner_.waitUntilDone(); }
bool TessaroSweepActionImpl::isEmpty() { return inner_.isEmpty(); }
std::uint32_t TessaroSweepActionImpl::getActionId() { return inner_.getActionId(); }
std::string TessaroSweepActionImpl::getActionName() { return inner_.getActionName(); }
std::string TessaroSweepActionImpl::getReason() { return inner_.getReason(); }
Path TessaroSweepActionImpl::getRemainingPath() { return inner_.getRemainingPath(); }
Path TessaroSweepActionImpl::getRemainingMilestones() { return inner_.getRemainingMilestones(); }
int TessaroSweepActionImpl::getRuntime() { return inner_.getRuntime(); }

void TessaroSweepActionImpl::pause()
{
    requestFrom<void>(client_, &TessaroAsyncClient::pauseAction, inner_.getActionId());
}

void TessaroSweepActionImpl::resume()
{
    requestFrom<void>(client_, &TessaroAsyncClient::resumeAction, inner_.getActionId());
}

std::vector<MapType> TessaroSweepActionImpl::getAvailableMaps()
{
    return std::vector<MapType>(1, kova::features::location_provider::MapTypeBitmapMap);
}

Map TessaroSweepActionImpl::getMap(MapType type, Rectangle area)
{
    return requestFrom<Map>(client_, &TessaroAsyncClient::getMapData, type, area, MapKindSweepMap);
}

Rectangle TessaroSweepActionImpl::getKnownArea(MapType type)
{
    return requestFrom<Rectangle>(client_, &TessaroAsyncClient::getKnownArea, type, MapKindSweepMap);
}

int TessaroSweepActionImpl::getSweepTime()
{
    return requestFrom<int>(client_, &TessaroAsyncClient::getSweepTimeById, inner_.getActionId());
}

float TessaroSweepActionImpl::getSweepArea()
{
    return requestFrom<float>(client_, &TessaroAsyncClient::getSweepAreaById, inner_.getActionId());
}

}}} // namespace kova::robot_platforms::detail
