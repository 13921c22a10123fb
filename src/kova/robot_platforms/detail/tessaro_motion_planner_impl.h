#pragma once

#include <kova/features/motion_planner/detail/motion_planner_impl.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// The motion planner over the controller's client: each motion is one client operation,
// waited for kFeatureRequestTimeoutMs, whose action record becomes the returned action
// (createActionFromInfo). The forms without options or with flags call their target form
// through the virtual table. Checks no argument; holds no mutable state.
class TessaroMotionPlannerImpl : public kova::features::detail::MotionPlannerImpl
{
public:
    explicit TessaroMotionPlannerImpl(boost::shared_ptr<TessaroAsyncClient> client);
    ~TessaroMotionPlannerImpl() override;

    bool getFirstFlag() override;
    bool getSecondFlag() override;

    kova::actions::MoveAction moveTo(const kova::core::Location& location,
                                     const kova::features::motion_planner::MoveOptions& options,
                                     float yaw) override;
    kova::actions::MoveAction moveTo(const std::vector<kova::core::Location>& locations,
                                     const kova::features::motion_planner::MoveOptions& options,
                                     float yaw) override;
    kova::actions::MoveAction moveTo(const kova::core::Location& location, bool appending,
                                     bool isMilestone) override;
    // Flags 1 for appending and 2 for a milestone, no speed ratio, yaw 0.
    kova::actions::MoveAction moveTo(const std::vector<kova::core::Location>& locations, bool appending,
                                     bool isMilestone) override;
    kova::actions::MoveAction moveBy(float theta,
                                     const kova::features::motion_planner::MoveOptions& options) override;
    kova::actions::MoveAction moveBy(const kova::core::Direction& direction,
                                     const kova::features::motion_planner::MoveOptions& options) override;
    kova::actions::MoveAction moveBy(const kova::core::Direction& direction) override;
    kova::actions::MoveAction rotateTo(const kova::core::Rotation& rotation,
                                       const kova::features::motion_planner::MoveOptions& options) override;
    kova::actions::MoveAction rotateTo(const kova::core::Rotation& rotation) override;
    kova::actions::MoveAction rotate(const kova::core::Rotation& rotation,
                                     const kova::features::motion_planner::MoveOptions& options) override;
    kova::actions::MoveAction rotate(const kova::core::Rotation& rotation) override;
    kova::actions::MoveAction recoverLocalization(
        const kova::core::Rectangle& area,
        const kova::features::motion_planner::RecoverLocalizationOptions& options) override;
    kova::actions::MoveAction getCurrentAction() override;
    kova::features::motion_planner::Path searchPath(const kova::core::Location& location) override;
    kova::features::motion_planner::Path getRobotTrack(int count) override;

private:
    const boost::shared_ptr<TessaroAsyncClient> client_;
};

}}} // namespace kova::robot_platforms::detail
