#pragma once

#include <kova/actions/move_action.h>
#include <kova/actions/sweep_move_action.h>
#include <kova/core/feature.h>
#include <kova/core/location.h>
#include <kova/features/motion_planner.h>
#include <kova/features/sweep_motion_planner/detail/sweep_motion_planner_impl.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace features {

// Handle of the motion planner of a cleaning robot: the motions, sweeps and going home.
class SweepMotionPlanner : public MotionPlanner
{
public:
    SweepMotionPlanner();
    explicit SweepMotionPlanner(const boost::shared_ptr<detail::SweepMotionPlannerImpl>& impl);
    SweepMotionPlanner(const SweepMotionPlanner& other);
    SweepMotionPlanner& operator=(const SweepMotionPlanner& other);
    ~SweepMotionPlanner();

    // `feature` as a sweep planner; empty when it is empty or no sweep planner. Never throws.
    static SweepMotionPlanner fromFeature(const core::Feature& feature);

    // An empty action when the robot's answer is no sweep.
    actions::SweepMoveAction startSweep() const;
    actions::SweepMoveAction sweepSpot(const core::Location& location) const;
    actions::MoveAction goHome() const;
    float getSweepArea() const;
};

}} // namespace kova::features
