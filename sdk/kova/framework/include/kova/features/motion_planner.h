#pragma once

#include <kova/actions/move_action.h>
#include <kova/core/direction.h>
#include <kova/core/feature.h>
#include <kova/core/location.h>
#include <kova/core/rectangle.h>
#include <kova/core/rotation.h>
#include <kova/features/motion_planner/detail/motion_planner_impl.h>
#include <kova/features/motion_planner/move_options.h>
#include <kova/features/motion_planner/path.h>
#include <kova/features/motion_planner/recover_localization_options.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace kova { namespace features {

// Handle of the motion planner feature; copies share the implementation. Every motion
// returns the action that the robot started. The forms without options or yaw stand for
// default MoveOptions (flags 0, no speed ratio) and yaw 0.
class MotionPlanner : public core::Feature
{
public:
    MotionPlanner();
    explicit MotionPlanner(const boost::shared_ptr<detail::MotionPlannerImpl>& impl);
    MotionPlanner(const MotionPlanner& other);
    MotionPlanner& operator=(const MotionPlanner& other);
    ~MotionPlanner();

    // Flags from appending (bit 0) and isMilestone (bit 1), yaw 0.
    actions::MoveAction moveTo(const std::vector<core::Location>& locations, bool appending,
                               bool isMilestone) const;
    actions::MoveAction moveTo(const core::Location& location, bool appending, bool isMilestone) const;
    actions::MoveAction moveTo(const std::vector<core::Location>& locations,
                               const motion_planner::MoveOptions& options, float yaw) const;
    actions::MoveAction moveTo(const core::Location& location, const motion_planner::MoveOptions& options,
                               float yaw) const;
    actions::MoveAction moveBy(const core::Direction& direction) const;
    actions::MoveAction moveBy(const core::Direction& direction, const motion_planner::MoveOptions& options) const;
    actions::MoveAction moveBy(float theta, const motion_planner::MoveOptions& options) const;
    actions::MoveAction rotateTo(const core::Rotation& rotation) const;
    actions::MoveAction rotateTo(const core::Rotation& rotation, const motion_planner::MoveOptions& options) const;
    actions::MoveAction rotate(const core::Rotation& rotation) const;
    actions::MoveAction rotate(const core::Rotation& rotation, const motion_planner::MoveOptions& options) const;
    actions::MoveAction recoverLocalization(const core::Rectangle& area,
                                            const motion_planner::RecoverLocalizationOptions& options) const;
    actions::MoveAction getCurrentAction() const;
    motion_planner::Path searchPath(const core::Location& location) const;
    motion_planner::Path getRobotTrack(int count) const;
};

}} // namespace kova::features
