#include <kova/features/motion_planner.h>

#include <kova/system/detail/require_impl.h>

namespace kova { namespace features {

namespace {

boost::shared_ptr<detail::MotionPlannerImpl> require(const boost::shared_ptr<core::detail::FeatureImpl>& impl,
                                                     const char* operation)
{
    return system::detail::requireImpl<detail::MotionPlannerImpl>(impl, "MotionPlanner", operation);
}

} // namespace

using actions::MoveAction;
using motion_planner::MoveOptions;
using motion_planner::Path;

MotionPlanner::MotionPlanner() = default;
MotionPlanner::MotionPlanner(const boost::shared_ptr<detail::MotionPlannerImpl>& impl) : Feature(impl) {}
MotionPlanner::MotionPlanner(const MotionPlanner& other) = default;
MotionPlanner& MotionPlanner::operator=(const MotionPlanner& other) = default;
MotionPlanner::~MotionPlanner() = default;

MoveAction MotionPlanner::moveTo(const std::vector<core::Location>& locations, bool appending,
                                 bool isMilestone) const
{
    return require(impl_, "moveTo")->moveTo(locations, appending, isMilestone);
}

MoveAction MotionPlanner::moveTo(const core::Location& location, bool appending, bool isMilestone) const
{
    return require(impl_, "moveTo")->moveTo(location, appending, isMilestone);
}

MoveAction MotionPlanner::moveTo(const std::vector<core::Location>& locations, const MoveOptions& options,
                                 float yaw) const
{
    return require(impl_, "moveTo")->moveTo(locations, options, yaw);
}

MoveAction MotionPlanner::moveTo(const core::Location& location, const MoveOptions& options, float yaw) const
{
    return require(impl_, "moveTo")->moveTo(location, options, yaw);
}

MoveAction MotionPlanner::moveBy(const core::Direction& direction) const
{
    return require(impl_, "moveBy")->moveBy(direction);
}

MoveAction MotionPlanner::moveBy(const core::Direction& direction, const MoveOptions& options) const
{
    return require(impl_, "moveBy")->moveBy(direction, options);
}

MoveAction MotionPlanner::moveBy(float theta, const MoveOptions& options) const
{
    return require(impl_, "moveBy")->moveBy(theta, options);
}

MoveAction MotionPlanner::rotateTo(const core::Rotation& rotation) const
{
    return require(impl_, "rotateTo")->rotateTo(rotation);
}

MoveAction MotionPlanner::rotateTo(const core::Rotation& rotation, const MoveOptions& options) const
{
    return require(impl_, "rotateTo")->rotateTo(rotation, options);
}

MoveAction MotionPlanner::rotate(const core::Rotation& rotation) const
{
    return require(impl_, "rotate")->rotate(rotation);
}

MoveAction MotionPlanner::rotate(const core::Rotation& rotation, const MoveOptions& options) const
{
    return require(impl_, "rotate")->rotate(rotation, options);
}

MoveAction MotionPlanner::recoverLocalization(const core::Rectangle& area,
                                              const motion_planner::RecoverLocalizationOptions& options) const
{
    return require(impl_, "recoverLocalization")->recoverLocalization(area, options);
}

MoveAction MotionPlanner::getCurrentAction() const
{
    return require(impl_, "getCurrentAction")->getCurrentAction();
}

Path MotionPlanner::searchPath(const core::Location& location) const
{
    return require(impl_, "searchPath")->searchPath(location);
}

Path MotionPlanner::getRobotTrack(int count) const
{
    return require(impl_, "getRobotTrack")->getRobotTrack(count);
}

}} // namespace kova::features
