#include <kova/core/action.h>

#include <kova/system/detail/require_impl.h>

namespace kova { namespace core {

namespace {

boost::shared_ptr<detail::ActionImpl> require(const boost::shared_ptr<detail::ActionImpl>& impl,
                                              const char* operation)
{
    return system::detail::requireImpl<detail::ActionImpl>(impl, "Action", operation);
}

} // namespace

namespace detail {

ActionImpl::ActionImpl() = default;
ActionImpl::~ActionImpl() = default;

} // namespace detail

Action::Action() = default;
Action::Action(const boost::shared_ptr<detail::ActionImpl>& impl) : ObjectHandle(impl) {}
Action::Action(const Action& other) = default;
Action& Action::operator=(const Action& other) = default;
Action::~Action() = default;

ActionStatus Action::getStatus() const { return require(impl_, "getStatus")->getStatus(); }
float Action::getFloatValue() const { return require(impl_, "getFloatValue")->getFloatValue(); }
void Action::cancel() const { require(impl_, "cancel")->cancel(); }
ActionStatus Action::waitUntilDone() const { return require(impl_, "waitUntilDone")->waitUntilDone(); }
bool Action::isEmpty() const { return !impl_ || impl_->isEmpty(); }
std::uint32_t Action::getActionId() const { return require(impl_, "getActionId")->getActionId(); }
std::string Action::getActionName() const { return require(impl_, "getActionName")->getActionName(); }
std::string Action::getReason() const { return require(impl_, "getReason")->getReason(); }

}} // namespace kova::core
