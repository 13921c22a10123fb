#pragma once

#include <kova/robot_platforms/detail/rest/json_body.h>
#include <kova/robot_platforms/detail/rest/reply_decoding.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>
#include <kova/robot_platforms/detail/tessaro_https_connection.h>
#include <kova/robot_platforms/objects/map_package.h>
#include <kova/robot_platforms/objects/scheduled_task.h>

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/system/error_code.hpp>
#include <json/value.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// The client of the robot's agent service over REST: every operation is one HTTP request
// through the client's one TessaroHttpsConnection, made by `sendRequest` and answered by
// `onResponse`, the decoder of the operation's result type.
//
// An operation encodes its arguments with rest::toJson (the REST forms where a type has one,
// the protocol forms otherwise), puts any caller's text that goes into its path through
// rest::encodePath, and calls
//   sendRequest(method, path, body, completion);   // Completion<T> (T deduced) or VoidCompletion
// which returns at once; the completion runs later, exactly once, on the transport's worker
// (or at once on the caller's thread for a request the connection fails before sending).
// Request: method as given, URI "/tessaro/" + path, the one header "Accept", and the body
// written by rest::writeBody (none for null, [] and {}) whatever the method. Reply: the
// codes of rest/reply_decoding.h. The operations that start a motion and answer its action
// call sendMotionRequest instead, for which a 404 fails.
//
// Every operation of the asynchronous client interface is an override that builds its body
// and path and calls one sendRequest; connect and disconnect are the plain forms.
//
// Thread-safety: operations may be called from any thread; the client keeps no state of its
// own beyond the connection, which guards its table, and the atomic flags set by connect.
// Neither copied nor assigned; held by boost::shared_ptr.
class TessaroHttpsClient : public TessaroAsyncClient
{
public:
    template <class T>
    using Completion = TessaroAsyncClient::Completion<T>;
    typedef TessaroAsyncClient::VoidCompletion VoidCompletion;
    typedef objects::MapPackage MapPackage;

    static const char* const kUriPrefix;    // "/tessaro/"
    static const char* const kAcceptValue;  // "application/vnd.quorvik.cloud.version+json"

    // Creates the connection; the transport is not started.
    TessaroHttpsClient();
    // Stops the transport, which completes every request still pending with
    // operation_aborted.
    ~TessaroHttpsClient() override;

    // Stores host and port for every URL and starts the transport; sends nothing. A second
    // call changes nothing. Operations before the first call complete at once with
    // operation_aborted, as do those after disconnect. An empty host or a port outside 1 to
    // 65535 starts nothing: every operation then completes at once with invalid_argument.
    void connect(const std::string& host, int port);
    // Stops the transport, for good.
    void disconnect();

    // The operations of the interface, each one request but for the refusals:
    // startCalibration, stopCalibration and the three heartbeat operations throw
    // UnauthorizedRequestException (empty message) with no request; startFirmwareUpgrade
    // and getSystemResource complete at once with "unsupported command". A line operation
    // with a usage but 0 and 1, and a diagnosis command or sensor topic with a "." or ".."
    // segment, throw std::invalid_argument before any request.
    void getActionStage(const unsigned int& id, Completion<std::string> completion) override;
    void getMapData(const kova::features::location_provider::MapType& type,
            const kova::core::Rectangle& area,
            const kova::features::location_provider::MapKind& kind,
            Completion<kova::features::location_provider::Map> completion) override;
    void setMapData(const kova::features::location_provider::Map& map,
            const kova::features::location_provider::MapType& type,
            const kova::features::location_provider::MapKind& kind, bool partially,
            Completion<bool> completion) override;
    void setMapAndPose(const kova::core::Pose& pose,
            const kova::features::location_provider::Map& map,
            const kova::features::location_provider::MapType& type,
            const kova::features::location_provider::MapKind& kind, bool partially,
            Completion<bool> completion) override;
    void getKnownArea(const kova::features::location_provider::MapType& type,
            const kova::features::location_provider::MapKind& kind,
            Completion<kova::core::Rectangle> completion) override;
    void clearMap(const kova::features::location_provider::MapKind& kind,
            Completion<bool> completion) override;
    void getLocation(Completion<kova::core::Location> completion) override;
    void getPose(Completion<kova::core::Pose> completion) override;
    void setPose(const kova::core::Pose& pose, Completion<bool> completion) override;
    void getLocalization(Completion<bool> completion) override;
    void setLocalization(bool value, Completion<bool> completion) override;
    void getUpdate(kova::features::location_provider::MapKind kind,
            Completion<bool> completion) override;
    void setUpdate(bool value, kova::features::location_provider::MapKind kind,
            Completion<bool> completion) override;
    void getLocalizationQuality(Completion<int> completion) override;
    void getAuxLocation(Completion<kova::features::location_provider::PointPDF> completion) override;
    void getHomePose(Completion<kova::core::Pose> completion) override;
    void setHomePose(kova::core::Pose pose, Completion<bool> completion) override;
    void getAuxLocalizationStatus(kova::features::location_provider::AuxLocalizationSource source,
            Completion<kova::features::location_provider::AuxLocalizationStatus> completion) override;
    void getRemainingPath(const unsigned int& id,
            Completion<kova::features::motion_planner::Path> completion) override;
    void getRemainingMilestones(const unsigned int& id,
            Completion<kova::features::motion_planner::Path> completion) override;
    void getActionReason(const unsigned int& id, Completion<std::string> completion) override;
    void getRuntime(const unsigned int& id, Completion<int> completion) override;
    void getSweepTimeById(const unsigned int& id, Completion<int> completion) override;
    void getSweepAreaById(const unsigned int& id, Completion<float> completion) override;
    void sweepSpot(const kova::core::Location& location,
            Completion<objects::MoveActionInfo> completion) override;
    void moveTo(const std::vector<kova::core::Location>& points,
            const kova::features::motion_planner::MoveOptions& options, float yaw,
            Completion<objects::MoveActionInfo> completion) override;
    void moveBy(const kova::core::Direction& direction,
            const kova::features::motion_planner::MoveOptions& options,
            Completion<objects::MoveActionInfo> completion) override;
    void moveBy(float theta, const kova::features::motion_planner::MoveOptions& options,
            Completion<objects::MoveActionInfo> completion) override;
    void rotateTo(const kova::core::Rotation& rotation,
            const kova::features::motion_planner::MoveOptions& options,
            Completion<objects::MoveActionInfo> completion) override;
    void rotate(const kova::core::Rotation& rotation,
            const kova::features::motion_planner::MoveOptions& options,
            Completion<objects::MoveActionInfo> completion) override;
    void recoverLocalization(const kova::core::Rectangle& area,
            const kova::features::motion_planner::RecoverLocalizationOptions& options,
            Completion<objects::MoveActionInfo> completion) override;
    void cancelAction(const unsigned int& id, VoidCompletion completion) override;
    void getActionStatus(const unsigned int& id,
            Completion<kova::core::ActionStatus> completion) override;
    void getCurrentAction(Completion<objects::MoveActionInfo> completion) override;
    void searchPath(const kova::core::Location& location,
            Completion<kova::features::motion_planner::Path> completion) override;
    void setMovementEnable(bool value, Completion<bool> completion) override;
    void getMovementEnable(Completion<bool> completion) override;
    void pauseAction(const unsigned int& id, VoidCompletion completion) override;
    void resumeAction(const unsigned int& id, VoidCompletion completion) override;
    void getSystemResource(Completion<objects::SystemResourceInfo> completion) override;
    void getBatteryPercentage(Completion<int> completion) override;
    void getBatteryIsCharging(Completion<bool> completion) override;
    void getDCIsConnected(Completion<bool> completion) override;
    void getPowerStatus(Completion<kova::features::system_resource::PowerStatus> completion) override;
    void wakeUp(VoidCompletion completion) override;
    void getBoardTemperature(Completion<int> completion) override;
    void getVtmVersion(Completion<objects::TessaroVtmVersionInfo> completion) override;
    void getLaserScan(Completion<kova::features::system_resource::LaserScan> completion) override;
    void getDeviceInfo(Completion<kova::features::system_resource::DeviceInfo> completion) override;
    void restartModule(kova::features::system_resource::RestartMode mode,
            Completion<bool> completion) override;
    void startCalibration(kova::features::system_resource::CalibrationType type,
            VoidCompletion completion) override;
    void stopCalibration(VoidCompletion completion) override;
    void setSystemParameter(const std::string& param, const std::string& value,
            Completion<bool> completion) override;
    void getSystemParameter(const std::string& param, Completion<std::string> completion) override;
    void getRobotHealth(Completion<kova::features::system_resource::BaseHealthInfo> completion) override;
    void clearRobotHealth(int errorId, VoidCompletion completion) override;
    void configNetwork(kova::features::system_resource::NetworkMode mode,
            const std::map<std::string, std::string>& options,
            Completion<bool> completion) override;
    void getNetworkStatus(Completion<kova::features::system_resource::NetworkStatus> completion) override;
    void startHeartBeat(int timeout, Completion<unsigned int> completion) override;
    void refreshHeartBeat(unsigned int token, VoidCompletion completion) override;
    void stopHeartBeat(unsigned int token, VoidCompletion completion) override;
    void getBinaryConfig(Completion<std::string> completion) override;
    void getRobotConfig(Completion<std::string> completion) override;
    void updateRobotConfig(const Json::Value& config, Completion<bool> completion) override;
    void getLines(kova::features::artifact_provider::ArtifactUsage usage,
            Completion<std::vector<kova::core::Line>> completion) override;
    void addLine(kova::features::artifact_provider::ArtifactUsage usage,
            const kova::core::Line& line, Completion<bool> completion) override;
    void addLines(kova::features::artifact_provider::ArtifactUsage usage,
            const std::vector<kova::core::Line>& lines, Completion<bool> completion) override;
    void removeLineById(kova::features::artifact_provider::ArtifactUsage usage, unsigned int id,
            Completion<bool> completion) override;
    void clearLines(kova::features::artifact_provider::ArtifactUsage usage,
            Completion<bool> completion) override;
    void moveLine(kova::features::artifact_provider::ArtifactUsage usage,
            const kova::core::Line& line, Completion<bool> completion) override;
    void moveLines(kova::features::artifact_provider::ArtifactUsage usage,
            const std::vector<kova::core::Line>& lines, Completion<bool> completion) override;
    void startSweep(Completion<objects::MoveActionInfo> completion) override;
    void goHome(Completion<objects::MoveActionInfo> completion) override;
    void getSensors(Completion<std::vector<kova::features::impact_sensor::ImpactSensorInfo>> completion) override;
    void getSensorValues(Completion<std::map<int,
            kova::features::impact_sensor::ImpactSensorValue>> completion) override;
    void getSensorValues(const std::vector<int>& sensorIds,
            Completion<std::vector<kova::features::impact_sensor::ImpactSensorValue>> completion) override;
    void getSensorValue(int sensorId,
            Completion<kova::features::impact_sensor::ImpactSensorValue> completion) override;
    void getFirmwareInfo(Completion<objects::UpdateInfo> completion) override;
    void startFirmwareUpdate(Completion<bool> completion) override;
    void getFirmwareProgress(Completion<objects::UpdateProgress> completion) override;
    void diagnosis(const std::string& command, const Json::Value& args,
            Completion<Json::Value> completion) override;
    void getRobotTrack(int count,
            Completion<kova::features::motion_planner::Path> completion) override;
    void getSweepArea(Completion<float> completion) override;
    void voiceRespond(VoidCompletion completion) override;
    void getStatistics(kova::features::statistics_provider::StatisticsOption option,
            Completion<Json::Value> completion) override;
    void startFirmwareUpgrade(const std::vector<unsigned char>& binary,
            VoidCompletion completion) override;
    void publishSensorData(const std::string& topic, const std::string& datatype,
            const Json::Value& data, VoidCompletion completion) override;

    // The agent service's scheduled tasks, under "api/device/0000/scheduled-tasks".
    virtual void getScheduledTasks(Completion<std::vector<objects::ScheduledTask>> completion);
    virtual void createScheduledTask(const objects::ScheduledTask& task, Completion<bool> completion);
    virtual void getScheduledTask(int id, Completion<objects::ScheduledTask> completion);
    // Answers the task as the service stored it.
    virtual void updateScheduledTask(const objects::ScheduledTask& task,
            Completion<objects::ScheduledTask> completion);
    virtual void deleteScheduledTask(int id, Completion<bool> completion);

    // The path of a line operation: `base`, then "wall" (usage 0) or "track" (usage 1),
    // then "s" when `plural`; std::invalid_argument("usage") for any other usage.
    static std::string artifactPath(const std::string& base,
            kova::features::artifact_provider::ArtifactUsage usage, bool plural);

    // The request of an operation: method, URI "/tessaro/" + path (joined as they are), the
    // header "Accept" alone, and the body of `body` (rest::writeBody).
    static TessaroHttpsRequestPtr buildRequest(const std::string& method, const std::string& path,
                                               const Json::Value& body);
    // The same with the package's stream form as body (whatever its writer managed to write).
    static TessaroHttpsRequestPtr buildRequest(const std::string& method, const std::string& path,
                                               const MapPackage& body);

    // The decoder of result type T (the JSON results, bool and Map): hands `handler` the
    // code and result of the reply, once.
    template <class T>
    static void onResponse(Completion<T> handler, const boost::system::error_code& ec,
                           const TessaroHttpsRequest& request, const TessaroHttpsResponse& response);
    // The decoder of operations without a result.
    static void onResponse(VoidCompletion handler, const boost::system::error_code& ec,
                           const TessaroHttpsRequest& request, const TessaroHttpsResponse& response);

protected:
    // Sends the request of an operation with result type T and binds T's decoder.
    template <class T>
    void sendRequest(const std::string& method, const std::string& path, const Json::Value& body,
                     Completion<T> handler);
    void sendRequest(const std::string& method, const std::string& path, const Json::Value& body,
                     VoidCompletion handler);
    // The map upload: the package's stream form as body, answered by the bool decoder.
    void sendRequest(const std::string& method, const std::string& path, const MapPackage& body,
                     Completion<bool> handler);
    // An operation that starts a motion, answered by rest::decodeStartedAction (a 404 fails).
    void sendMotionRequest(const std::string& method, const std::string& path, const Json::Value& body,
                           Completion<objects::MoveActionInfo> handler);

    // What the decoders read of a response: completed only when the transfer succeeded and
    // a whole header block came (its status line recorded).
    static rest::Reply replyOf(const boost::system::error_code& ec, const TessaroHttpsResponse& response);

private:
    // Hands the request to the connection once connected; before that, or after a refused
    // connect, completes it at once with operation_aborted or invalid_argument.
    void send(const TessaroHttpsRequestPtr& request, TessaroHttpsConnection::Completion completion);

    boost::shared_ptr<TessaroHttpsConnection> connection_;
    std::atomic<bool> connected_;
    std::atomic<bool> refused_; // connect was given an empty host or a port out of range
};

template <class T>
void TessaroHttpsClient::onResponse(Completion<T> handler, const boost::system::error_code& ec,
                                    const TessaroHttpsRequest& /*request*/, const TessaroHttpsResponse& response)
{
    rest::Decoded<T> decoded = rest::decodeReply<T>(replyOf(ec, response));
    handler(decoded.code, std::move(decoded.value));
}

template <class T>
void TessaroHttpsClient::sendRequest(const std::string& method, const std::string& path, const Json::Value& body,
                                     Completion<T> handler)
{
    send(buildRequest(method, path, body), [handler](const boost::system::error_code& ec, const TessaroHttpsRequest& sent,
                                                const TessaroHttpsResponse& response) {
        onResponse<T>(handler, ec, sent, response);
    });
}

}}} // namespace kova::robot_platforms::detail
