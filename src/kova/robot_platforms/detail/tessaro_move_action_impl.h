#pragma once

#include <kova/actions/detail/move_action_impl.h>
#include <kova/core/action_status.h>
#include <kova/features/motion_planner/path.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace kova { namespace robot_platforms { namespace detail {

// A motion action on the controller, known by its identifier. Each request is one client
// operation with the id, waited for kFeatureRequestTimeoutMs; the id, the name, the float
// value and the empty test are answered without a request. Holds no mutable state.
class TessaroMoveActionImpl : public kova::actions::detail::MoveActionImpl
{
public:
    // Blocks the calling thread for the given milliseconds.
    typedef boost::function<void(int milliseconds)> Pause;

    // The pause between status polls of waitUntilDone.
    static constexpr int kPollPauseMs = 1000;

    TessaroMoveActionImpl(boost::shared_ptr<TessaroAsyncClient> client, std::uint32_t actionId,
                          const std::string& actionName);
    // As above, pausing between polls with `pause` in place of sleeping.
    TessaroMoveActionImpl(boost::shared_ptr<TessaroAsyncClient> client, std::uint32_t actionId,
                          const std::string& actionName, Pause pause);
    ~TessaroMoveActionImpl() override;

    kova::core::ActionStatus getStatus() override;
    std::string getStage() override;
    float getFloatValue() override;
    void cancel() override;
    // Polls getStatus until it is 2, 4 or 5, pausing kPollPauseMs between polls; no
    // overall limit. A failed poll ends the wait with its exception.
    kova::core::ActionStatus waitUntilDone() override;
    bool isEmpty() override;
    std::uint32_t getActionId() override;
    std::string getActionName() override;
    std::string getReason() override;

    kova::features::motion_planner::Path getRemainingPath() override;
    kova::features::motion_planner::Path getRemainingMilestones() override;
    int getRuntime() override;

private:
    const boost::shared_ptr<TessaroAsyncClient> client_;
    const std::uint32_t actionId_;
    const std::string actionName_;
    const Pause pause_;
};

}}} // namespace kova::robot_platforms::detail
