/*
 * Answers requests from a table of started actions and an injected clock, so no thread or timer
 * moves an action on: its state is worked out when a request asks for it. startAction adds an
 * entry, and actionOf finds it again for the status and cancel commands. Entries are never erased,
 * so an old id stays answerable.
 */
#include "robot_model.h"

#include <utility>

namespace kova_test {

namespace {

Json::Value status(const char* codestr)
{
    Json::Value result;
    result["code"] = 0;
    result["codestr"] = codestr;
    return result;
}

} // namespace

RobotModel::RobotModel(Clock clock, std::chrono::milliseconds runTime)
    : clock_(std::move(clock)), runTime_(runTime)
{
}

Json::Value RobotModel::answer(const FakeRequest& request)
{
    if (request.command == "moveby" || request.command == "moveto")
        return startAction();
    if (request.command == "actionstatus" || request.command == "cancelaction") {
        Action* action = actionOf(request);
        if (action == nullptr)
            return status("invalid_arguments");
        // With a run time of 3000 ms an action still runs at 2999 ms and is finished at 3000 ms.
        const bool running = !action->stopped && clock_() - action->started < runTime_;
        if (request.command == "cancelaction") {
            // Cancelling after the run time leaves the flag false, so the status stays 2; a
            // repeated cancel keeps 4.
            action->stopped = action->stopped || running;
            return status("done");
        }
        Json::Value result;
        result["code"] = action->stopped ? 4 : running ? 1 : 2;
        return result;
    }
    return status("done");
}

Json::Value RobotModel::startAction()
{
    const std::uint32_t id = nextId_++;
    actions_[id] = Action{clock_(), false};
    Json::Value result;
    result["timestamp"] = 0;
    result["id"] = id;
    result["action_name"] = "MoveAction";
    result["action_type"] = 1;
    return result;
}

RobotModel::Action* RobotModel::actionOf(const FakeRequest& request)
{
    // The const operator[] of JsonCpp yields null for a missing key but must not be used on a
    // string or number, hence the isObject check.
    const Json::Value& id = request.args.isObject() ? request.args["id"] : Json::Value::nullSingleton();
    if (!id.isUInt())
        return nullptr;
    auto action = actions_.find(id.asUInt());
    return action != actions_.end() ? &action->second : nullptr;
}

} // namespace kova_test
