#pragma once

// The small robot that the fake-controller program plays: "moveby" and "moveto" start an
// action of type 1 named "MoveAction" that runs for a while and then finishes,
// "actionstatus" reports it, "cancelaction" stops it, and every other command is done.

#include "support/fake_controller.h"

#include <json/value.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

namespace kova_test {

class RobotModel
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit RobotModel(Clock clock = &std::chrono::steady_clock::now,
                        std::chrono::milliseconds runTime = std::chrono::seconds(3));

    // The result that answers `request`. Not thread-safe: the fake calls it from its thread.
    Json::Value answer(const FakeRequest& request);

private:
    struct Action
    {
        std::chrono::steady_clock::time_point started;
        bool stopped = false;
    };

    Json::Value startAction();
    // The action named by the request's "id"; null when there is none.
    Action* actionOf(const FakeRequest& request);

    Clock clock_;
    std::chrono::milliseconds runTime_;
    std::map<std::uint32_t, Action> actions_;
    std::uint32_t nextId_ = 1;
};

} // namespace kova_test
