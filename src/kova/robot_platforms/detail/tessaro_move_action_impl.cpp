/*
 * Gives access to one controller action by its id: queries and cancel are blocking requests that
 * carry the id, and waitUntilDone is built on getStatus by polling. The pause between polls is a
 * function supplied at construction, so waiting can run without real sleeping. No status is
 * remembered, so two calls in a row may give different answers.
 */
#include <kova/robot_platforms/detail/tessaro_move_action_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

#include <boost/chrono.hpp>
#include <boost/thread/thread.hpp>

namespace kova { namespace robot_platforms { namespace detail {

using kova::core::ActionStatus;
using kova::features::motion_planner::Path;

namespace {

// Boost makes this sleep an interruption point, so interrupting the thread ends waitUntilDone with
// boost::thread_interrupted.
void sleepFor(int milliseconds)
{
    boost::this_thread::sleep_for(boost::chrono::milliseconds(milliseconds));
}

// Any status not listed here, including one added later, counts as still running and keeps
// waitUntilDone polling.
bool isFinal(ActionStatus status)
{
    return status == kova::core::ActionStatusFinished || status == kova::core::ActionStatusStopped ||
           status == kova::core::ActionStatusError;
}

} // namespace

TessaroMoveActionImpl::TessaroMoveActionImpl(boost::shared_ptr<TessaroAsyncClient> client, std::uint32_t actionId,
                                             const std::string& actionName)
    : TessaroMoveActionImpl(client, actionId, actionName, &sleepFor)
{
}

// An empty pause is accepted here and throws boost::bad_function_call only when waitUntilDone
// first has to pause.
TessaroMoveActionImpl::TessaroMoveActionImpl(boost::shared_ptr<TessaroAsyncClient> client, std::uint32_t actionId,
                                             const std::string& actionName, Pause pause)
    : client_(client), actionId_(actionId), actionName_(actionName), pause_(pause)
{
}

TessaroMoveActionImpl::~TessaroMoveActionImpl() = default;

ActionStatus TessaroMoveActionImpl::getStatus()
{
    return requestFrom<ActionStatus>(client_, &TessaroAsyncClient::getActionStatus, actionId_);
}

std::string TessaroMoveActionImpl::getStage()
{
    return requestFrom<std::string>(client_, &TessaroAsyncClient::getActionStage, actionId_);
}

float TessaroMoveActionImpl::getFloatValue() { return 0.0f; }

// Returns once the request is over, without waiting for the action to stop; waitUntilDone can
// follow for that.
void TessaroMoveActionImpl::cancel()
{
    requestFrom<void>(client_, &TessaroAsyncClient::cancelAction, actionId_);
}

ActionStatus TessaroMoveActionImpl::waitUntilDone()
{
    for (;;) {
        // Asking before pausing lets an action that has already ended return at once. Leaving out
        // request time, one that ends 2.3 s after the first poll is polled at 0, 1, 2 and 3 s and
        // returns at 3 s.
        const ActionStatus status = getStatus();
        if (isFinal(status))
            return status;
        pause_(kPollPauseMs);
    }
}

// Id 0 marks the empty action. The requests do not test for it and still go out with id 0.
bool TessaroMoveActionImpl::isEmpty() { return actionId_ == 0; }

std::uint32_t TessaroMoveActionImpl::getActionId() { return actionId_; }

std::string TessaroMoveActionImpl::getActionName() { return actionName_; }

std::string TessaroMoveActionImpl::getReason()
{
    return requestFrom<std::string>(client_, &TessaroAsyncClient::getActionReason, actionId_);
}

Path TessaroMoveActionImpl::getRemainingPath()
{
    return requestFrom<Path>(client_, &TessaroAsyncClient::getRemainingPath, actionId_);
}

Path TessaroMoveActionImpl::getRemainingMilestones()
{
    return requestFrom<Path>(client_, &TessaroAsyncClient::getRemainingMilestones, actionId_);
}

// The number is passed through with no conversion of its unit.
int TessaroMoveActionImpl::getRuntime()
{
    return requestFrom<int>(client_, &TessaroAsyncClient::getRuntime, actionId_);
}

}}} // namespace kova::robot_platforms::detail
