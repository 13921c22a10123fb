/*
 * Identifies the sweep planner implementation: the name comes from a shared constant, so code that
 * needs the same name can use one definition, while the description is a literal here.
 */
#include <kova/features/sweep_motion_planner/detail/sweep_motion_planner_impl.h>
#include <kova/features/sweep_motion_planner/detail/sweep_motion_planner_name.h>

namespace kova { namespace features { namespace detail {

SweepMotionPlannerImpl::SweepMotionPlannerImpl() = default;
SweepMotionPlannerImpl::~SweepMotionPlannerImpl() = default;

std::string SweepMotionPlannerImpl::getName() { return kSweepMotionPlannerName; }

std::string SweepMotionPlannerImpl::getDescription() { return "Sweep Motion Planner plan motion of vacuum robots"; }

}}} // namespace kova::features::detail
