#pragma once

#include <kova/features/sweep_motion_planner/detail/sweep_motion_planner_impl.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>
#include <kova/robot_platforms/detail/tessaro_motion_planner_impl.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// The sweep planner over the controller's client: the motions go unchanged to an inner
// motion planner over the same client; sweeps, spot sweeps, going home and the swept area
// are one client operation each, waited for kFeatureRequestTimeoutMs.
class TessaroSweepMotionPlannerImpl : public kova::features::detail::SweepMotionPlannerImpl
{
public:
    explicit TessaroSweepMotionPlannerImpl(boost::shared_ptr<TessaroAsyncClient> client);
    ~TessaroSweepMotionPlannerImpl() override;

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

    // An empty action when the record is no sweep.
    kova::actions::SweepMoveAction startSweep() override;
    kova::actions::SweepMoveAction sweepSpot(const kova::core::Location& location) override;
    kova::actions::MoveAction goHome() override;
    float getSweepArea() override;

private:
    const boost::shared_ptr<TessaroAsyncClient> client_;
    const boost::shared_ptr<TessaroMotionPlannerImpl> inner_;
};

}}} // namespace kova::robot_platforms::detail
