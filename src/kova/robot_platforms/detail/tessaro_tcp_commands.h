#pragma once

#include <kova/robot_platforms/detail/tessaro_async_client.h>

#include <json/value.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// One controller command: its name and its "args" (null when it takes none).
struct TessaroTcpCommand
{
    TessaroTcpCommand() = default;
    explicit TessaroTcpCommand(const std::string& name, Json::Value arguments = Json::Value())
        : command(name), args(std::move(arguments))
    {
    }

    std::string command;
    Json::Value args;
};

// The encoders of TessaroTcpClient: one per operation that sends a command, taking the
// operation's arguments and building its command. An argument without a JSON form throws.

// Commands of motion and actions.
TessaroTcpCommand encodeGetActionStage(const unsigned int& id);
TessaroTcpCommand encodeGetRemainingPath(const unsigned int& id);
TessaroTcpCommand encodeGetRemainingMilestones(const unsigned int& id);
TessaroTcpCommand encodeGetActionReason(const unsigned int& id);
TessaroTcpCommand encodeGetRuntime(const unsigned int& id);
TessaroTcpCommand encodeGetSweepTimeById(const unsigned int& id);
TessaroTcpCommand encodeGetSweepAreaById(const unsigned int& id);
TessaroTcpCommand encodeSweepSpot(const kova::core::Location& location);
TessaroTcpCommand encodeMoveTo(const std::vector<kova::core::Location>& points,
        const kova::features::motion_planner::MoveOptions& options, float yaw);
TessaroTcpCommand encodeMoveBy(const kova::core::Direction& direction,
        const kova::features::motion_planner::MoveOptions& options);
TessaroTcpCommand encodeMoveBy(float theta,
        const kova::features::motion_planner::MoveOptions& options);
TessaroTcpCommand encodeRotateTo(const kova::core::Rotation& rotation,
        const kova::features::motion_planner::MoveOptions& options);
TessaroTcpCommand encodeRotate(const kova::core::Rotation& rotation,
        const kova::features::motion_planner::MoveOptions& options);
TessaroTcpCommand encodeRecoverLocalization(const kova::core::Rectangle& area,
        const kova::features::motion_planner::RecoverLocalizationOptions& options);
TessaroTcpCommand encodeCancelAction(const unsigned int& id);
TessaroTcpCommand encodeGetActionStatus(const unsigned int& id);
TessaroTcpCommand encodeGetCurrentAction();
TessaroTcpCommand encodeSearchPath(const kova::core::Location& location);
TessaroTcpCommand encodeSetMovementEnable(bool value);
TessaroTcpCommand encodeGetMovementEnable();
TessaroTcpCommand encodePauseAction(const unsigned int& id);
TessaroTcpCommand encodeResumeAction(const unsigned int& id);

// Commands of maps and localization.
TessaroTcpCommand encodeGetMapData(const kova::features::location_provider::MapType& type,
        const kova::core::Rectangle& area, const kova::features::location_provider::MapKind& kind);
TessaroTcpCommand encodeSetMapData(const kova::features::location_provider::Map& map,
        const kova::features::location_provider::MapType& type,
        const kova::features::location_provider::MapKind& kind, bool partially);
TessaroTcpCommand encodeSetMapAndPose(const kova::core::Pose& pose,
        const kova::features::location_provider::Map& map,
        const kova::features::location_provider::MapType& type,
        const kova::features::location_provider::MapKind& kind, bool partially);
TessaroTcpCommand encodeGetKnownArea(const kova::features::location_provider::MapType& type,
        const kova::features::location_provider::MapKind& kind);
TessaroTcpCommand encodeClearMap(const kova::features::location_provider::MapKind& kind);
TessaroTcpCommand encodeGetLocation();
TessaroTcpCommand encodeGetPose();
TessaroTcpCommand encodeSetPose(const kova::core::Pose& pose);
TessaroTcpCommand encodeGetLocalization();
TessaroTcpCommand encodeSetLocalization(bool value);
TessaroTcpCommand encodeGetUpdate(kova::features::location_provider::MapKind kind);
TessaroTcpCommand encodeSetUpdate(bool value, kova::features::location_provider::MapKind kind);
TessaroTcpCommand encodeGetLocalizationQuality();
TessaroTcpCommand encodeGetAuxLocation();
TessaroTcpCommand encodeGetHomePose();
TessaroTcpCommand encodeSetHomePose(kova::core::Pose pose);
TessaroTcpCommand encodeGetAuxLocalizationStatus(kova::features::location_provider::AuxLocalizationSource source);

// Commands of system resource.
TessaroTcpCommand encodeGetSystemResource();
TessaroTcpCommand encodeGetPowerStatus();
TessaroTcpCommand encodeWakeUp();
TessaroTcpCommand encodeGetVtmVersion();
TessaroTcpCommand encodeGetLaserScan();
TessaroTcpCommand encodeGetDeviceInfo();
TessaroTcpCommand encodeRestartModule(kova::features::system_resource::RestartMode mode);
TessaroTcpCommand encodeStartCalibration(kova::features::system_resource::CalibrationType type);
TessaroTcpCommand encodeStopCalibration();
TessaroTcpCommand encodeSetSystemParameter(const std::string& param, const std::string& value);
TessaroTcpCommand encodeGetSystemParameter(const std::string& param);
TessaroTcpCommand encodeGetRobotHealth();
TessaroTcpCommand encodeClearRobotHealth(int errorId);
TessaroTcpCommand encodeConfigNetwork(kova::features::system_resource::NetworkMode mode,
        const std::map<std::string, std::string>& options);
TessaroTcpCommand encodeGetNetworkStatus();
TessaroTcpCommand encodeStartHeartBeat(int timeout);
TessaroTcpCommand encodeRefreshHeartBeat(unsigned int token);
TessaroTcpCommand encodeStopHeartBeat(unsigned int token);
TessaroTcpCommand encodeGetBinaryConfig();
TessaroTcpCommand encodeGetRobotConfig();
TessaroTcpCommand encodeUpdateRobotConfig(const Json::Value& config);
TessaroTcpCommand encodeVoiceRespond();
TessaroTcpCommand encodeStartFirmwareUpgrade(const std::vector<unsigned char>& binary);
TessaroTcpCommand encodePublishSensorData(const std::string& topic, const std::string& datatype,
        const Json::Value& data);

// Commands of artifacts, sweeping, sensors, firmware, diagnosis and statistics.
TessaroTcpCommand encodeGetLines(kova::features::artifact_provider::ArtifactUsage usage);
TessaroTcpCommand encodeAddLine(kova::features::artifact_provider::ArtifactUsage usage,
        const kova::core::Line& line);
TessaroTcpCommand encodeAddLines(kova::features::artifact_provider::ArtifactUsage usage,
        const std::vector<kova::core::Line>& lines);
TessaroTcpCommand encodeRemoveLineById(kova::features::artifact_provider::ArtifactUsage usage,
        unsigned int id);
TessaroTcpCommand encodeClearLines(kova::features::artifact_provider::ArtifactUsage usage);
TessaroTcpCommand encodeMoveLine(kova::features::artifact_provider::ArtifactUsage usage,
        const kova::core::Line& line);
TessaroTcpCommand encodeMoveLines(kova::features::artifact_provider::ArtifactUsage usage,
        const std::vector<kova::core::Line>& lines);
TessaroTcpCommand encodeStartSweep();
TessaroTcpCommand encodeGoHome();
TessaroTcpCommand encodeGetSensors();
TessaroTcpCommand encodeGetSensorValues();
TessaroTcpCommand encodeGetSensorValues(const std::vector<int>& sensorIds);
TessaroTcpCommand encodeGetSensorValue(int sensorId);
TessaroTcpCommand encodeGetFirmwareInfo();
TessaroTcpCommand encodeStartFirmwareUpdate();
TessaroTcpCommand encodeGetFirmwareProgress();
TessaroTcpCommand encodeDiagnosis(const std::string& command, const Json::Value& args);
TessaroTcpCommand encodeGetRobotTrack(int count);
TessaroTcpCommand encodeGetSweepArea();
TessaroTcpCommand encodeGetStatistics(kova::features::statistics_provider::StatisticsOption option);
}}} // namespace kova::robot_platforms::detail
