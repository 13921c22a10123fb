#pragma once

#include <kova/actions/move_action.h>
#include <kova/core/detail/feature_impl.h>
#include <kova/core/direction.h>
#include <kova/core/location.h>
#include <kova/core/rectangle.h>
#include <kova/core/rotation.h>
#include <kova/features/motion_planner/move_options.h>
#include <kova/features/motion_planner/path.h>
#include <kova/features/motion_planner/recover_localization_options.h>

#include <string>
#include <vector>

namespace kova { namespace features { namespace detail {

// Interface of the motion planner feature: every motion returns the action it started.
class MotionPlannerImpl : public core::detail::FeatureImpl
{
public:
    MotionPlannerImpl();
    ~MotionPlannerImpl() override;

    std::string getName() override;
    std::string getDescription() override;
    std::vector<std::string> getStringList() override;

    virtual actions::MoveAction moveTo(const core::Location& location,
                                       const motion_planner::MoveOptions& options, float yaw) = 0;
    virtual actions::MoveAction moveTo(const std::vector<core::Location>& locations,
                                       const motion_planner::MoveOptions& options, float yaw) = 0;
    virtual actions::MoveAction moveTo(const core::Location& location, bool appending, bool isMilestone) = 0;
    virtual actions::MoveAction moveTo(const std::vector<core::Location>& locations, bool appending,
                                       bool isMilestone) = 0;
    virtual actions::MoveAction moveBy(float theta, const motion_planner::MoveOptions& options) = 0;
    virtual actions::MoveAction moveBy(const core::Direction& direction,
                                       const motion_planner::MoveOptions& options) = 0;
    virtual actions::MoveAction moveBy(const core::Direction& direction) = 0;
    virtual actions::MoveAction rotateTo(const core::Rotation& rotation,
                                         const motion_planner::MoveOptions& options) = 0;
    virtual actions::MoveAction rotateTo(const core::Rotation& rotation) = 0;
    virtual actions::MoveAction rotate(const core::Rotation& rotation,
                                       const motion_planner::MoveOptions& options) = 0;
    virtual actions::MoveAction rotate(const core::Rotation& rotation) = 0;
    virtual actions::MoveAction recoverLocalization(const core::Rectangle& area,
                                                    const motion_planner::RecoverLocalizationOptions& options) = 0;
    virtual actions::MoveAction getCurrentAction() = 0;
    virtual motion_planner::Path searchPath(const core::Location& location) = 0;
    virtual motion_planner::Path getRobotTrack(int count) = 0;
};

}}} // namespace kova::features::detail
