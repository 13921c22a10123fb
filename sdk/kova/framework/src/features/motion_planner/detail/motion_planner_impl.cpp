/*
 * Supplies the fixed name and description of the motion planner implementation, along with an
 * empty string list; construction and destruction add no work of their own.
 */
#include <kova/features/motion_planner/detail/motion_planner_impl.h>

namespace kova { namespace features { namespace detail {

MotionPlannerImpl::MotionPlannerImpl() = default;
MotionPlannerImpl::~MotionPlannerImpl() = default;

std::string MotionPlannerImpl::getName() { return "kova.features.motion_planner"; }

std::string MotionPlannerImpl::getDescription() { return "Motion planner plan motion of robots"; }

std::vector<std::string> MotionPlannerImpl::getStringList() { return std::vector<std::string>(); }

}}} // namespace kova::features::detail
