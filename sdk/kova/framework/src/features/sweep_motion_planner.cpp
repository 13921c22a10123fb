/*
 * Forwards sweep commands and the sweep area query from a handle to a shared
 * SweepMotionPlannerImpl. A handle is built from such an implementation directly or from a general
 * feature through fromFeature, and each forwarded call then goes through require to get the
 * derived type.
 */
#include <kova/features/sweep_motion_planner.h>

#include <kova/system/detail/require_impl.h>

#include <boost/pointer_cast.hpp>

namespace kova { namespace features {

namespace {

// The unnamed namespace matters: other sources in kova::features define a require with the same
// parameters but another return type, and external linkage would make them collide.
boost::shared_ptr<detail::SweepMotionPlannerImpl> require(
    const boost::shared_ptr<core::detail::FeatureImpl>& impl, const char* operation)
{
    return system::detail::requireImpl<detail::SweepMotionPlannerImpl>(impl, "SweepMotionPlanner", operation);
}

} // namespace

SweepMotionPlanner::SweepMotionPlanner() = default;
SweepMotionPlanner::SweepMotionPlanner(const boost::shared_ptr<detail::SweepMotionPlannerImpl>& impl)
    : MotionPlanner(impl)
{
}
SweepMotionPlanner::SweepMotionPlanner(const SweepMotionPlanner& other) = default;
SweepMotionPlanner& SweepMotionPlanner::operator=(const SweepMotionPlanner& other) = default;
SweepMotionPlanner::~SweepMotionPlanner() = default;

// The cast yields a null pointer when the feature's implementation is of another type. No error is
// raised at the cast, so a mismatch travels on as a handle built from null.
SweepMotionPlanner SweepMotionPlanner::fromFeature(const core::Feature& feature)
{
    return SweepMotionPlanner(boost::dynamic_pointer_cast<detail::SweepMotionPlannerImpl>(feature.getImpl()));
}

actions::SweepMoveAction SweepMotionPlanner::startSweep() const { return require(impl_, "startSweep")->startSweep(); }

actions::SweepMoveAction SweepMotionPlanner::sweepSpot(const core::Location& location) const
{
    return require(impl_, "sweepSpot")->sweepSpot(location);
}

actions::MoveAction SweepMotionPlanner::goHome() const { return require(impl_, "goHome")->goHome(); }

float SweepMotionPlanner::getSweepArea() const { return require(impl_, "getSweepArea")->getSweepArea(); }

}} // namespace kova::features
