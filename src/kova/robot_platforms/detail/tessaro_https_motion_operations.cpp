#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include <kova/json/core_value_converters.h>
#include <kova/json/motion_planner_converters.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>

// The operations of actions and motion: one request each, with the arguments in the body
// whatever the method.

namespace kova { namespace robot_platforms { namespace detail {

using features::motion_planner::MoveOptions;
using features::motion_planner::Path;
using objects::MoveActionInfo;

namespace {

// {"id": id}: the body of every request about a running action.
Json::Value actionBody(unsigned int id)
{
    Json::Value body;
    body["id"] = json::toJson<std::uint32_t>(id);
    return body;
}

// {"angle": yaw, "options": options}: pitch and roll are not sent.
Json::Value rotationBody(const core::Rotation& rotation, const MoveOptions& options)
{
    Json::Value body;
    body["angle"] = rotation.yaw();
    body["options"] = json::toJson(options);
    return body;
}

const int kShortFormFlags = features::motion_planner::MoveOptionAppending | features::motion_planner::MoveOptionMilestone;

// The full form when the options hold a flag beyond appending and milestone or a speed
// ratio; otherwise the two flags as bools beside the points.
Json::Value moveToBody(const std::vector<core::Location>& points, const MoveOptions& options, float yaw)
{
    Json::Value body;
    body["points"] = json::toJson(points);
    if ((options.flags & ~kShortFormFlags) != 0 || options.speed_ratio) {
        body["options"] = json::toJson(options);
        body["yaw"] = json::toJson(yaw);
    } else {
        body["appending"] = (options.flags & features::motion_planner::MoveOptionAppending) != 0;
        body["ismilestone"] = (options.flags & features::motion_planner::MoveOptionMilestone) != 0;
    }
    return body;
}

} // namespace

void TessaroHttpsClient::getActionStage(const unsigned int& id, Completion<std::string> completion)
{
    sendRequest<std::string>("GET", "sweep/stage", actionBody(id), completion);
}

void TessaroHttpsClient::getRemainingPath(const unsigned int& id, Completion<Path> completion)
{
    sendRequest<Path>("GET", "action/remainingpath", actionBody(id), completion);
}

void TessaroHttpsClient::getRemainingMilestones(const unsigned int& id, Completion<Path> completion)
{
    sendRequest<Path>("GET", "action/remainingmilestones", actionBody(id), completion);
}

void TessaroHttpsClient::getActionReason(const unsigned int& id, Completion<std::string> completion)
{
    sendRequest<std::string>("GET", "action/reason", actionBody(id), completion);
}

void TessaroHttpsClient::getRuntime(const unsigned int& id, Completion<int> completion)
{
    sendRequest<int>("GET", "action/runtime", actionBody(id), completion);
}

void TessaroHttpsClient::getSweepTimeById(const unsigned int& id, Completion<int> completion)
{
    sendRequest<int>("GET", "action/sweeptimebyid", actionBody(id), completion);
}

void TessaroHttpsClient::getSweepAreaById(const unsigned int& id, Completion<float> completion)
{
    sendRequest<float>("GET", "action/sweepareabyid", actionBody(id), completion);
}

void TessaroHttpsClient::sweepSpot(const core::Location& location, Completion<MoveActionInfo> completion)
{
    Json::Value body;
    body["point"] = json::toJson(location);
    sendMotionRequest("POST", "motionplanner/sweepspot", body, completion);
}

void TessaroHttpsClient::moveTo(const std::vector<core::Location>& points, const MoveOptions& options, float yaw,
        Completion<MoveActionInfo> completion)
{
    sendMotionRequest("POST", "motionplanner/movetoaction", moveToBody(points, options, yaw), completion);
}

void TessaroHttpsClient::moveBy(const core::Direction& direction, const MoveOptions& options,
        Completion<MoveActionInfo> completion)
{
    Json::Value body;
    body["direction"] = json::toJson(direction);
    body["options"] = json::toJson(options);
    sendMotionRequest("PUT", "motionplanner/movebyaction", body, completion);
}

void TessaroHttpsClient::moveBy(float theta, const MoveOptions& options, Completion<MoveActionInfo> completion)
{
    Json::Value body;
    body["options"] = json::toJson(options);
    body["theta"] = json::toJson(theta);
    sendMotionRequest("PUT", "motionplanner/movebyaction", body, completion);
}

void TessaroHttpsClient::rotateTo(const core::Rotation& rotation, const MoveOptions& options,
        Completion<MoveActionInfo> completion)
{
    sendMotionRequest("PUT", "motionplanner/rotatetoaction", rotationBody(rotation, options), completion);
}

void TessaroHttpsClient::rotate(const core::Rotation& rotation, const MoveOptions& options,
        Completion<MoveActionInfo> completion)
{
    sendMotionRequest("POST", "motionplanner/rotateaction", rotationBody(rotation, options), completion);
}

void TessaroHttpsClient::recoverLocalization(const core::Rectangle& area,
        const features::motion_planner::RecoverLocalizationOptions& options, Completion<MoveActionInfo> completion)
{
    Json::Value body;
    body["area"] = json::toJson(area);
    body["options"] = json::toJson(options);
    sendMotionRequest("POST", "motionplanner/localizationrecoveryaction", body, completion);
}

void TessaroHttpsClient::cancelAction(const unsigned int& id, VoidCompletion completion)
{
    sendRequest("PUT", "action/cancellation", actionBody(id), completion);
}

void TessaroHttpsClient::getActionStatus(const unsigned int& id, Completion<core::ActionStatus> completion)
{
    sendRequest<core::ActionStatus>("GET", "action/status", actionBody(id), completion);
}

void TessaroHttpsClient::getCurrentAction(Completion<MoveActionInfo> completion)
{
    sendRequest<MoveActionInfo>("GET", "motionplanner/currentaction", Json::Value(), completion);
}

void TessaroHttpsClient::searchPath(const core::Location& location, Completion<Path> completion)
{
    sendRequest<Path>("GET", "motionplanner/path", json::toJson(location), completion);
}

void TessaroHttpsClient::setMovementEnable(bool value, Completion<bool> completion)
{
    sendRequest<bool>("GET", "motionplanner/setmovementenable", Json::Value(value), completion);
}

void TessaroHttpsClient::getMovementEnable(Completion<bool> completion)
{
    sendRequest<bool>("GET", "motionplanner/getmovementenable", Json::Value(), completion);
}

void TessaroHttpsClient::pauseAction(const unsigned int& id, VoidCompletion completion)
{
    sendRequest("PUT", "action/pause", actionBody(id), completion);
}

void TessaroHttpsClient::resumeAction(const unsigned int& id, VoidCompletion completion)
{
    sendRequest("PUT", "action/resumption", actionBody(id), completion);
}

}}} // namespace kova::robot_platforms::detail
