#pragma once

#include <kova/actions/move_action.h>
#include <kova/actions/sweep_move_action.h>
#include <kova/core/location.h>
#include <kova/features/motion_planner/detail/motion_planner_impl.h>

#include <string>

namespace kova { namespace features { namespace detail {

// Interface of the motion planner of a cleaning robot: the motions, sweeps and going home.
class SweepMotionPlannerImpl : public MotionPlannerImpl
{
public:
    SweepMotionPlannerImpl();
    ~SweepMotionPlannerImpl() override;

    std::string getName() override;
    std::string getDescription() override;

    virtual actions::SweepMoveAction startSweep() = 0;
    virtual actions::SweepMoveAction sweepSpot(const core::Location& location) = 0;
    virtual actions::MoveAction goHome() = 0;
    virtual float getSweepArea() = 0;
};

}}} // namespace kova::features::detail
