#include <kova/actions/move_action.h>

#include <kova/system/detail/require_impl.h>

#include <boost/pointer_cast.hpp>

namespace kova { namespace actions {

namespace {

boost::shared_ptr<detail::MoveActionImpl> require(const boost::shared_ptr<core::detail::ActionImpl>& impl,
                                                  const char* operation)
{
    return system::detail::requireImpl<detail::MoveActionImpl>(impl, "MoveAction", operation);
}

} // namespace

namespace detail {

MoveActionImpl::MoveActionImpl() = default;
MoveActionImpl::~MoveActionImpl() = default;

} // namespace detail

MoveAction::MoveAction() = default;
MoveAction::MoveAction(const boost::shared_ptr<detail::MoveActionImpl>& impl) : Action(impl) {}
MoveAction::MoveAction(const MoveAction& other) = default;
MoveAction& MoveAction::operator=(const MoveAction& other) = default;
MoveAction::~MoveAction() = default;

MoveAction MoveAction::fromAction(const core::Action& action)
{
    return MoveAction(boost::dynamic_pointer_cast<detail::MoveActionImpl>(action.getImpl()));
}

features::motion_planner::Path MoveAction::getRemainingPath() const
{
    return require(impl_, "getRemainingPath")->getRemainingPath();
}

features::motion_planner::Path MoveAction::getRemainingMilestones() const
{
    return require(impl_, "getRemainingMilestones")->getRemainingMilestones();
}

int MoveAction::getRuntime() const { return require(impl_, "getRuntime")->getRuntime(); }

}} // namespace kova::actions
