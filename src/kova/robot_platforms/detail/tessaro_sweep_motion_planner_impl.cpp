#include <kova/robot_platforms/detail/tessaro_sweep_motion_planner_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/detail/tessaro_action_factory.h>

#include <boost/make_shared.hpp>

namespace kova { namespace robot_platforms { namespace detail {

using kova::actions::MoveAction;
using kova::actions::SweepMoveAction;
using kova::core::Direction;
using kova::core::Location;
using kova::core::Rotation;
using kova::features::motion_planner::MoveOptions;
using kova::features::motion_planner::Path;
using kova::features::motion_planner::RecoverLocalizationOptions;
using objects::MoveActionInfo;

TessaroSweepMotionPlannerImpl::TessaroSweepMotionPlannerImpl(boost::shared_ptr<TessaroAsyncClient> client)
    : client_(client), inner_(boost::make_shared<TessaroMotionPlannerImpl>(client))
{
}

TessaroSweepMotionPlannerImpl::~TessaroSweepMotionPlannerImpl() = default;

bool TessaroSweepMotionPlannerImpl::getFirstFlag() { return true; }

bool TessaroSweepMotionPlannerImpl::getSecondFlag() { return true; }

MoveAction TessaroSweepMotionPlannerImpl::moveTo(const Location& location, const MoveOptions& options, float yaw)
{
    return inner_->moveTo(location, options, yaw);
}

MoveAction TessaroSweepMotionPlannerImpl::moveTo(const std::vector<Location>& locations,
                                                 const MoveOptions& options, float yaw)
{
    return inner_->moveTo(locations, options, yaw);
}

MoveAction TessaroSweepMotionPlannerImpl::moveTo(const Location& location, bool appending, bool isMilestone)
{
    return inner_->moveTo(location, appending, isMilestone);
}

MoveAction TessaroSweepMotionPlannerImpl::moveTo(const std::vector<Location>& locations, bool appending,
                                                 bool isMilestone)
{
    return inner_->moveTo(locations, appending, isMilestone);
}

MoveAction TessaroSweepMotionPlannerImpl::moveBy(float theta, const MoveOptions& options)
{
    return inner_->moveBy(theta, options);
}

MoveAction TessaroSweepMotionPlannerImpl::moveBy(const Direction& direction, const MoveOptions& options)
{
    return inner_->moveBy(direction, options);
}

MoveAction TessaroSweepMotionPlannerImpl::moveBy(const Direction& direction) { return inner_->moveBy(direction); }

MoveAction TessaroSweepMotionPlannerImpl::rotateTo(const Rotation& rotation, const MoveOptions& options)
{
    return inner_->rotateTo(rotation, options);
}

MoveAction TessaroSweepMotionPlannerImpl::rotateTo(const Rotation& rotation) { return inner_->rotateTo(rotation); }

MoveAction TessaroSweepMotionPlannerImpl::rotate(const Rotation& rotation, const MoveOptions& options)
{
    return inner_->rotate(rotation, options);
}

MoveAction TessaroSweepMotionPlannerImpl::rotate(const Rotation& rotation) { return inner_->rotate(rotation); }

MoveAction TessaroSweepMotionPlannerImpl::recoverLocalization(const kova::core::Rectangle& area,
                                                              const RecoverLocalizationOptions& options)
{
    return inner_->recoverLocalization(area, options);
}

MoveAction TessaroSweepMotionPlannerImpl::getCurrentAction() { return inner_->getCurrentAction(); }

Path TessaroSweepMotionPlannerImpl::searchPath(const Location& location) { return inner_->searchPath(location); }

Path TessaroSweepMotionPlannerImpl::getRobotTrack(int count) { return inner_->getRobotTrack(count); }

SweepMoveAction TessaroSweepMotionPlannerImpl::startSweep()
{
    const MoveActionInfo info = requestFrom<MoveActionInfo>(client_, &TessaroAsyncClient::startSweep);
    return SweepMoveAction::fromAction(createActionFromInfo(client_, info));
}

SweepMoveAction TessaroSweepMotionPlannerImpl::sweepSpot(const Location& location)
{
    const MoveActionInfo info = requestFrom<MoveActionInfo>(client_, &TessaroAsyncClient::sweepSpot, location);
    return SweepMoveAction::fromAction(createActionFromInfo(client_, info));
}

MoveAction TessaroSweepMotionPlannerImpl::goHome()
{
    const MoveActionInfo info = requestFrom<MoveActionInfo>(client_, &TessaroAsyncClient::goHome);
    return createActionFromInfo(client_, info);
}

float TessaroSweepMotionPlannerImpl::getSweepArea()
{
    return requestFrom<float>(client_, &TessaroAsyncClient::getSweepArea);
}

}}} // namespace kova::robot_platforms::detail
