#include <kova/robot_platforms/detail/tessaro_move_action_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

#include <boost/chrono.hpp>
#include <boost/thread/thread.hpp>

namespace kova { namespace robot_platforms { namespace detail {

using kova::core::ActionStatus;
using kova::features::motion_planner::Path;
using kova::system::util::CompletionOf;

namespace {

void sleepFor(int milliseconds)
{
    boost::this_thread::sleep_for(boost::chrono::milliseconds(milliseconds));
}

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

TessaroMoveActionImpl::TessaroMoveActionImpl(boost::shared_ptr<TessaroAsyncClient> client, std::uint32_t actionId,
                                             const std::string& actionName, Pause pause)
    : client_(client), actionId_(actionId), actionName_(actionName), pause_(pause)
{
}

TessaroMoveActionImpl::~TessaroMoveActionImpl() = default;

ActionStatus TessaroMoveActionImpl::getStatus()
{
    return requestAndWait<ActionStatus>([client = client_, id = actionId_](CompletionOf<ActionStatus> done) {
        client->getActionStatus(id, done);
    });
}

std::string TessaroMoveActionImpl::getStage()
{
    return requestAndWait<std::string>([client = client_, id = actionId_](CompletionOf<std::string> done) {
        client->getActionStage(id, done);
    });
}

float TessaroMoveActionImpl::getFloatValue() { return 0.0f; }

void TessaroMoveActionImpl::cancel()
{
    requestAndWait<void>([client = client_, id = actionId_](CompletionOf<void> done) {
        client->cancelAction(id, done);
    });
}

ActionStatus TessaroMoveActionImpl::waitUntilDone()
{
    for (;;) {
        const ActionStatus status = getStatus();
        if (isFinal(status))
            return status;
        pause_(kPollPauseMs);
    }
}

bool TessaroMoveActionImpl::isEmpty() { return actionId_ == 0; }

std::uint32_t TessaroMoveActionImpl::getActionId() { return actionId_; }

std::string TessaroMoveActionImpl::getActionName() { return actionName_; }

std::string TessaroMoveActionImpl::getReason()
{
    return requestAndWait<std::string>([client = client_, id = actionId_](CompletionOf<std::string> done) {
        client->getActionReason(id, done);
    });
}

Path TessaroMoveActionImpl::getRemainingPath()
{
    return requestAndWait<Path>([client = client_, id = actionId_](CompletionOf<Path> done) {
        client->getRemainingPath(id, done);
    });
}

Path TessaroMoveActionImpl::getRemainingMilestones()
{
    return requestAndWait<Path>([client = client_, id = actionId_](CompletionOf<Path> done) {
        client->getRemainingMilestones(id, done);
    });
}

int TessaroMoveActionImpl::getRuntime()
{
    return requestAndWait<int>([client = client_, id = actionId_](CompletionOf<int> done) {
        client->getRuntime(id, done);
    });
}

}}} // namespace kova::robot_platforms::detail
