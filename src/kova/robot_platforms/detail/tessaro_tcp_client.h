#pragma once

#include <kova/robot_platforms/detail/tessaro_async_client.h>
#include <kova/robot_platforms/detail/tessaro_response_decoding.h>
#include <kova/robot_platforms/detail/tessaro_tcp_commands.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>
#include <kova/robot_platforms/tessaro/tessaro_error_category.h>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/system/error_code.hpp>
#include <json/value.h>

#include <string>
#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

// The client over the controller's TCP protocol: every operation sends one command on the
// one connection and decodes the reply's "result". Completions run on the connection's I/O
// thread, or on the caller's thread before the operation returns when the connection has
// already failed or the operation sends no command. Connects once. The destructor joins
// the I/O thread; run there (a completion released the last reference), it lets the
// thread end on its own.
class TessaroTcpClient : public TessaroAsyncClient
{
public:
    // The completion type of an operation with result T (void: none).
    template <class T>
    struct CompletionFor
    {
        typedef Completion<T> type;
    };

    TessaroTcpClient();
    ~TessaroTcpClient() override;

    // Resolves and connects, then starts the I/O thread. `completion` gets success once the
    // link is up, the resolve or connect error, or at once error "already connected" when
    // called a second time. Throws std::invalid_argument for an empty completion.
    void connect(const std::string& host, int port, VoidCompletion completion);
    // Closes the socket without waiting: pending requests fail with operation_aborted on
    // the I/O thread, later ones at once.
    void disconnect();

    // Sends `command` with `args` (taken over by the request: pass an rvalue to spare a
    // copy); `handler` gets the reply's result decoded as T. Throws std::invalid_argument
    // for an empty handler, before anything is sent.
    template <class T>
    void sendRequest(const std::string& command, Json::Value args,
                     typename CompletionFor<T>::type handler);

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

private:
    // Sends a built command, its arguments moved on.
    template <class T>
    void sendCommand(TessaroTcpCommand command, typename CompletionFor<T>::type handler);
    // Completes at once with "unsupported command": the reads that have no command.
    template <class Handler>
    static void completeUnsupported(const Handler& handler);

    boost::shared_ptr<TessaroTcpConnection> connection_;
};

template <>
struct TessaroTcpClient::CompletionFor<void>
{
    typedef VoidCompletion type;
};

// Throws std::invalid_argument when `handler` is empty.
void requireHandler(const boost::function_base& handler);

// ---- template bodies ----

template <class T>
void TessaroTcpClient::sendRequest(const std::string& command, Json::Value args,
                                   typename CompletionFor<T>::type handler)
{
    requireHandler(handler);
    const boost::shared_ptr<TessaroTcpRequest> request = boost::make_shared<TessaroTcpRequest>(command);
    request->args().swap(args);
    // The result moves from the response through the decoder to the handler.
    connection_->sendRequest(request, [handler](const boost::system::error_code& code, const TessaroTcpRequest&,
                                                TessaroTcpResponse&& response) {
        decodeResult(handler, code, std::move(response.result()));
    });
}

template <class T>
void TessaroTcpClient::sendCommand(TessaroTcpCommand command, typename CompletionFor<T>::type handler)
{
    sendRequest<T>(command.command, std::move(command.args), handler);
}

template <class Handler>
void TessaroTcpClient::completeUnsupported(const Handler& handler)
{
    requireHandler(handler);
    detail::decodeResult(handler, tessaro::unsupported_command, Json::Value());
}

}}} // namespace kova::robot_platforms::detail
