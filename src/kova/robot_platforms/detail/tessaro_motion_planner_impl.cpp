#include <kova/robot_platforms/detail/tessaro_motion_planner_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/detail/tessaro_action_factory.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::actions::MoveAction;
using kova::core::Direction;
using kova::core::Location;
using kova::core::Rotation;
using kova::features::motion_planner::MoveOptions;
using kova::features::motion_planner::Path;
using kova::features::motion_planner::RecoverLocalizationOptions;
using kova::system::util::CompletionOf;
using objects::MoveActionInfo;

namespace {

// Runs one motion operation and makes the action of its record.
template <class Operation>
MoveAction startMotion(const boost::shared_ptr<TessaroAsyncClient>& client, Operation&& operation)
{
    return createActionFromInfo(client, requestAndWait<MoveActionInfo>(std::forward<Operation>(operation)));
}

} // namespace

TessaroMotionPlannerImpl::TessaroMotionPlannerImpl(boost::shared_ptr<TessaroAsyncClient> client) : client_(client) {}

TessaroMotionPlannerImpl::~TessaroMotionPlannerImpl() = default;

bool TessaroMotionPlannerImpl::getFirstFlag() { return true; }

bool TessaroMotionPlannerImpl::getSecondFlag() { return true; }

MoveAction TessaroMotionPlannerImpl::moveTo(const Location& location, const MoveOptions& options, float yaw)
{
    return moveTo(std::vector<Location>(1, location), options, yaw);
}

MoveAction TessaroMotionPlannerImpl::moveTo(const std::vector<Location>& locations, const MoveOptions& options,
                                            float yaw)
{
    return startMotion(client_, [client = client_, locations, options, yaw](CompletionOf<MoveActionInfo> done) {
        client->moveTo(locations, options, yaw, done);
    });
}

MoveAction TessaroMotionPlannerImpl::moveTo(const Location& location, bool appending, bool isMilestone)
{
    return moveTo(std::vector<Location>(1, location), appending, isMilestone);
}

MoveAction TessaroMotionPlannerImpl::moveTo(const std::vector<Location>& locations, bool appending,
                                            bool isMilestone)
{
    MoveOptions options;
    options.flags = 0;
    if (appending)
        options.flags |= kova::features::motion_planner::MoveOptionAppending;
    if (isMilestone)
        options.flags |= kova::features::motion_planner::MoveOptionMilestone;
    return moveTo(locations, options, 0.0f);
}

MoveAction TessaroMotionPlannerImpl::moveBy(float theta, const MoveOptions& options)
{
    return startMotion(client_, [client = client_, theta, options](CompletionOf<MoveActionInfo> done) {
        client->moveBy(theta, options, done);
    });
}

MoveAction TessaroMotionPlannerImpl::moveBy(const Direction& direction, const MoveOptions& options)
{
    return startMotion(client_, [client = client_, direction, options](CompletionOf<MoveActionInfo> done) {
        client->moveBy(direction, options, done);
    });
}

MoveAction TessaroMotionPlannerImpl::moveBy(const Direction& direction) { return moveBy(direction, MoveOptions()); }

MoveAction TessaroMotionPlannerImpl::rotateTo(const Rotation& rotation, const MoveOptions& options)
{
    return startMotion(client_, [client = client_, rotation, options](CompletionOf<MoveActionInfo> done) {
        client->rotateTo(rotation, options, done);
    });
}

MoveAction TessaroMotionPlannerImpl::rotateTo(const Rotation& rotation) { return rotateTo(rotation, MoveOptions()); }

MoveAction TessaroMotionPlannerImpl::rotate(const Rotation& rotation, const MoveOptions& options)
{
    return startMotion(client_, [client = client_, rotation, options](CompletionOf<MoveActionInfo> done) {
        client->rotate(rotation, options, done);
    });
}

MoveAction TessaroMotionPlannerImpl::rotate(const Rotation& rotation) { return rotate(rotation, MoveOptions()); }

MoveAction TessaroMotionPlannerImpl::recoverLocalization(const kova::core::Rectangle& area,
                                                         const RecoverLocalizationOptions& options)
{
    return startMotion(client_, [client = client_, area, options](CompletionOf<MoveActionInfo> done) {
        client->recoverLocalization(area, options, done);
    });
}

MoveAction TessaroMotionPlannerImpl::getCurrentAction()
{
    return startMotion(client_, [client = client_](CompletionOf<MoveActionInfo> done) {
        client->getCurrentAction(done);
    });
}

Path TessaroMotionPlannerImpl::searchPath(const Location& location)
{
    return requestAndWait<Path>([client = client_, location](CompletionOf<Path> done) {
        client->searchPath(location, done);
    });
}

Path TessaroMotionPlannerImpl::getRobotTrack(int count)
{
    return requestAndWait<Path>([client = client_, count](CompletionOf<Path> done) {
        client->getRobotTrack(count, done);
    });
}

}}} // namespace kova::robot_platforms::detail
