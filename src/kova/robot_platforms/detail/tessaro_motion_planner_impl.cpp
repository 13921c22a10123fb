/*
 * Carries out motion calls by running one client operation each and wrapping the action record it
 * yields in a MoveAction. The shorter overloads only fill in arguments and pass on to a fuller
 * one, so startMotion is the single place where actions are made. The two path queries skip it and
 * return the answer of requestFrom directly. Calls block until the request is over, not until the
 * robot has finished moving.
 */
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
using objects::MoveActionInfo;

namespace {

// Runs one motion operation of the client and makes the action of its record.
template <class Operation, class... Args>
MoveAction startMotion(const boost::shared_ptr<TessaroAsyncClient>& client, Operation operation, Args... args)
{
    // The request completes before the action is made, so an exception from it leaves no action
    // behind. Arguments were taken by value, so they can be moved on from here.
    return createActionFromInfo(client, requestFrom<MoveActionInfo>(client, operation, std::move(args)...));
}

// The client's two moveBy overloads, each named so that startMotion can take it.
void moveByDirection(TessaroAsyncClient& client, const Direction& direction, const MoveOptions& options,
                     TessaroAsyncClient::Completion<MoveActionInfo> done)
{
    // &TessaroAsyncClient::moveBy names two functions, so the Operation parameter of startMotion
    // could not be deduced from it. A free function with one signature settles the choice; it
    // takes the client first, as a member pointer does when invoked.
    client.moveBy(direction, options, done);
}

void moveByTheta(TessaroAsyncClient& client, float theta, const MoveOptions& options,
                 TessaroAsyncClient::Completion<MoveActionInfo> done)
{
    client.moveBy(theta, options, done);
}

} // namespace

TessaroMotionPlannerImpl::TessaroMotionPlannerImpl(boost::shared_ptr<TessaroAsyncClient> client) : client_(client) {}

TessaroMotionPlannerImpl::~TessaroMotionPlannerImpl() = default;

// Both flags are constants, answered without a request.
bool TessaroMotionPlannerImpl::getFirstFlag() { return true; }

bool TessaroMotionPlannerImpl::getSecondFlag() { return true; }

MoveAction TessaroMotionPlannerImpl::moveTo(const Location& location, const MoveOptions& options, float yaw)
{
    return moveTo(std::vector<Location>(1, location), options, yaw);
}

// An empty list is passed on, not refused. The yaw is handed over in every case, but encodeMoveTo
// writes it only when the options hold a flag beyond appending and milestone.
MoveAction TessaroMotionPlannerImpl::moveTo(const std::vector<Location>& locations, const MoveOptions& options,
                                            float yaw)
{
    return startMotion(client_, &TessaroAsyncClient::moveTo, locations, options, yaw);
}

// A call with appending true and milestone false becomes a one-element list, then flags 1, for
// which targetsCommand gives "movewithappendtargets".
MoveAction TessaroMotionPlannerImpl::moveTo(const Location& location, bool appending, bool isMilestone)
{
    return moveTo(std::vector<Location>(1, location), appending, isMilestone);
}

MoveAction TessaroMotionPlannerImpl::moveTo(const std::vector<Location>& locations, bool appending,
                                            bool isMilestone)
{
    MoveOptions options;
    // Clears whatever flags a default MoveOptions has, so that only the two bits set below can be
    // present; both arguments true give 1 | 2 = 3. Another bit left in would make encodeMoveTo
    // switch to the form with options and yaw.
    options.flags = 0;
    if (appending)
        options.flags |= kova::features::motion_planner::MoveOptionAppending;
    if (isMilestone)
        options.flags |= kova::features::motion_planner::MoveOptionMilestone;
    return moveTo(locations, options, 0.0f);
}

MoveAction TessaroMotionPlannerImpl::moveBy(float theta, const MoveOptions& options)
{
    return startMotion(client_, moveByTheta, theta, options);
}

MoveAction TessaroMotionPlannerImpl::moveBy(const Direction& direction, const MoveOptions& options)
{
    return startMotion(client_, moveByDirection, direction, options);
}

// Uses the default options as they are, without clearing the flags as the moveTo form with two
// bools does.
MoveAction TessaroMotionPlannerImpl::moveBy(const Direction& direction) { return moveBy(direction, MoveOptions()); }

MoveAction TessaroMotionPlannerImpl::rotateTo(const Rotation& rotation, const MoveOptions& options)
{
    return startMotion(client_, &TessaroAsyncClient::rotateTo, rotation, options);
}

MoveAction TessaroMotionPlannerImpl::rotateTo(const Rotation& rotation) { return rotateTo(rotation, MoveOptions()); }

MoveAction TessaroMotionPlannerImpl::rotate(const Rotation& rotation, const MoveOptions& options)
{
    return startMotion(client_, &TessaroAsyncClient::rotate, rotation, options);
}

MoveAction TessaroMotionPlannerImpl::rotate(const Rotation& rotation) { return rotate(rotation, MoveOptions()); }

MoveAction TessaroMotionPlannerImpl::recoverLocalization(const kova::core::Rectangle& area,
                                                         const RecoverLocalizationOptions& options)
{
    return startMotion(client_, &TessaroAsyncClient::recoverLocalization, area, options);
}

// Starts nothing: it shares startMotion because the client answers with the same kind of action
// record, here for an operation without arguments.
MoveAction TessaroMotionPlannerImpl::getCurrentAction()
{
    return startMotion(client_, &TessaroAsyncClient::getCurrentAction);
}

Path TessaroMotionPlannerImpl::searchPath(const Location& location)
{
    return requestFrom<Path>(client_, &TessaroAsyncClient::searchPath, location);
}

// The count goes to the client as given, with zero and negative values not filtered.
Path TessaroMotionPlannerImpl::getRobotTrack(int count)
{
    return requestFrom<Path>(client_, &TessaroAsyncClient::getRobotTrack, count);
}

}}} // namespace kova::robot_platforms::detail
