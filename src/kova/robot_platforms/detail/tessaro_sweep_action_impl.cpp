#include <kova/robot_platforms/detail/tessaro_sweep_action_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::core::ActionStatus;
using kova::core::Rectangle;
using kova::features::location_provider::Map;
using kova::features::location_provider::MapType;
using kova::features::motion_planner::Path;
using kova::system::util::CompletionOf;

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
    requestAndWait<void>([client = client_, id = inner_.getActionId()](CompletionOf<void> done) {
        client->pauseAction(id, done);
    });
}

void TessaroSweepActionImpl::resume()
{
    requestAndWait<void>([client = client_, id = inner_.getActionId()](CompletionOf<void> done) {
        client->resumeAction(id, done);
    });
}

std::vector<MapType> TessaroSweepActionImpl::getAvailableMaps()
{
    return std::vector<MapType>(1, kova::features::location_provider::MapTypeBitmapMap);
}

Map TessaroSweepActionImpl::getMap(MapType type, Rectangle area)
{
    return requestAndWait<Map>([client = client_, type, area](CompletionOf<Map> done) {
        client->getMapData(type, area, kova::features::location_provider::MapKindSweepMap, done);
    });
}

Rectangle TessaroSweepActionImpl::getKnownArea(MapType type)
{
    return requestAndWait<Rectangle>([client = client_, type](CompletionOf<Rectangle> done) {
        client->getKnownArea(type, kova::features::location_provider::MapKindSweepMap, done);
    });
}

int TessaroSweepActionImpl::getSweepTime()
{
    return requestAndWait<int>([client = client_, id = inner_.getActionId()](CompletionOf<int> done) {
        client->getSweepTimeById(id, done);
    });
}

float TessaroSweepActionImpl::getSweepArea()
{
    return requestAndWait<float>([client = client_, id = inner_.getActionId()](CompletionOf<float> done) {
        client->getSweepAreaById(id, done);
    });
}

}}} // namespace kova::robot_platforms::detail
