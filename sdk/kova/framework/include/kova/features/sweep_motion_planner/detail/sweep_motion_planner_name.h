#pragma once

namespace kova { namespace features { namespace detail {

// The sweep planner's feature name: what its getName returns, and how a platform tells a
// sweep planner from another motion planner.
constexpr const char kSweepMotionPlannerName[] = "kova.features.sweep_motion_planner";

}}} // namespace kova::features::detail
