#include <kova/robot_platforms/detail/tessaro_tcp_client.h>

// Each operation builds its command with its encoder and sends it; the four reads that
// the controller has no command for complete at once with "unsupported command".

namespace kova { namespace robot_platforms { namespace detail {

void TessaroTcpClient::getActionStage(const unsigned int& id, Completion<std::string> completion)
{
    sendCommand<std::string>(encodeGetActionStage(id), completion);
}

void TessaroTcpClient::getMapData(const kova::features::location_provider::MapType& type,
        const kova::core::Rectangle& area, const kova::features::location_provider::MapKind& kind,
        Completion<kova::features::location_provider::Map> completion)
{
    sendCommand<kova::features::location_provider::Map>(encodeGetMapData(type, area, kind), completion);
}

void TessaroTcpClient::setMapData(const kova::features::location_provider::Map& map,
        const kova::features::location_provider::MapType& type,
        const kova::features::location_provider::MapKind& kind, bool partially,
        Completion<bool> completion)
{
    sendCommand<bool>(encodeSetMapData(map, type, kind, partially), completion);
}

void TessaroTcpClient::setMapAndPose(const kova::core::Pose& pose,
        const kova::features::location_provider::Map& map,
        const kova::features::location_provider::MapType& type,
        const kova::features::location_provider::MapKind& kind, bool partially,
        Completion<bool> completion)
{
    sendCommand<bool>(encodeSetMapAndPose(pose, map, type, kind, partially), completion);
}

void TessaroTcpClient::getKnownArea(const kova::features::location_provider::MapType& type,
        const kova::features::location_provider::MapKind& kind,
        Completion<kova::core::Rectangle> completion)
{
    sendCommand<kova::core::Rectangle>(encodeGetKnownArea(type, kind), completion);
}

void TessaroTcpClient::clearMap(const kova::features::location_provider::MapKind& kind,
        Completion<bool> completion)
{
    sendCommand<bool>(encodeClearMap(kind), completion);
}

void TessaroTcpClient::getLocation(Completion<kova::core::Location> completion)
{
    sendCommand<kova::core::Location>(encodeGetLocation(), completion);
}

void TessaroTcpClient::getPose(Completion<kova::core::Pose> completion)
{
    sendCommand<kova::core::Pose>(encodeGetPose(), completion);
}

void TessaroTcpClient::setPose(const kova::core::Pose& pose, Completion<bool> completion)
{
    sendCommand<bool>(encodeSetPose(pose), completion);
}

void TessaroTcpClient::getLocalization(Completion<bool> completion)
{
    sendCommand<bool>(encodeGetLocalization(), completion);
}

void TessaroTcpClient::setLocalization(bool value, Completion<bool> completion)
{
    sendCommand<bool>(encodeSetLocalization(value), completion);
}

void TessaroTcpClient::getUpdate(kova::features::location_provider::MapKind kind,
        Completion<bool> completion)
{
    sendCommand<bool>(encodeGetUpdate(kind), completion);
}

void TessaroTcpClient::setUpdate(bool value, kova::features::location_provider::MapKind kind,
        Completion<bool> completion)
{
    sendCommand<bool>(encodeSetUpdate(value, kind), completion);
}

void TessaroTcpClient::getLocalizationQuality(Completion<int> completion)
{
    sendCommand<int>(encodeGetLocalizationQuality(), completion);
}

void TessaroTcpClient::getAuxLocation(Completion<kova::features::location_provider::PointPDF> completion)
{
    sendCommand<kova::features::location_provider::PointPDF>(encodeGetAuxLocation(), completion);
}

void TessaroTcpClient::getHomePose(Completion<kova::core::Pose> completion)
{
    sendCommand<kova::core::Pose>(encodeGetHomePose(), completion);
}

void TessaroTcpClient::setHomePose(kova::core::Pose pose, Completion<bool> completion)
{
    sendCommand<bool>(encodeSetHomePose(pose), completion);
}

void TessaroTcpClient::getAuxLocalizationStatus(kova::features::location_provider::AuxLocalizationSource source,
        Completion<kova::features::location_provider::AuxLocalizationStatus> completion)
{
    sendCommand<kova::features::location_provider::AuxLocalizationStatus>(encodeGetAuxLocalizationStatus(source), completion);
}

void TessaroTcpClient::getRemainingPath(const unsigned int& id,
        Completion<kova::features::motion_planner::Path> completion)
{
    sendCommand<kova::features::motion_planner::Path>(encodeGetRemainingPath(id), completion);
}

void TessaroTcpClient::getRemainingMilestones(const unsigned int& id,
        Completion<kova::features::motion_planner::Path> completion)
{
    sendCommand<kova::features::motion_planner::Path>(encodeGetRemainingMilestones(id), completion);
}

void TessaroTcpClient::getActionReason(const unsigned int& id, Completion<std::string> completion)
{
    sendCommand<std::string>(encodeGetActionReason(id), completion);
}

void TessaroTcpClient::getRuntime(const unsigned int& id, Completion<int> completion)
{
    sendCommand<int>(encodeGetRuntime(id), completion);
}

void TessaroTcpClient::getSweepTimeById(const unsigned int& id, Completion<int> completion)
{
    sendCommand<int>(encodeGetSweepTimeById(id), completion);
}

void TessaroTcpClient::getSweepAreaById(const unsigned int& id, Completion<float> completion)
{
    sendCommand<float>(encodeGetSweepAreaById(id), completion);
}

void TessaroTcpClient::sweepSpot(const kova::core::Location& location,
        Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeSweepSpot(location), completion);
}

void TessaroTcpClient::moveTo(const std::vector<kova::core::Location>& points,
        const kova::features::motion_planner::MoveOptions& options, float yaw,
        Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeMoveTo(points, options, yaw), completion);
}

void TessaroTcpClient::moveBy(const kova::core::Direction& direction,
        const kova::features::motion_planner::MoveOptions& options,
        Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeMoveBy(direction, options), completion);
}

void TessaroTcpClient::moveBy(float theta,
        const kova::features::motion_planner::MoveOptions& options,
        Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeMoveBy(theta, options), completion);
}

void TessaroTcpClient::rotateTo(const kova::core::Rotation& rotation,
        const kova::features::motion_planner::MoveOptions& options,
        Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeRotateTo(rotation, options), completion);
}

void TessaroTcpClient::rotate(const kova::core::Rotation& rotation,
        const kova::features::motion_planner::MoveOptions& options,
        Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeRotate(rotation, options), completion);
}

void TessaroTcpClient::recoverLocalization(const kova::core::Rectangle& area,
        const kova::features::motion_planner::RecoverLocalizationOptions& options,
        Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeRecoverLocalization(area, options), completion);
}

void TessaroTcpClient::cancelAction(const unsigned int& id, VoidCompletion completion)
{
    sendCommand<void>(encodeCancelAction(id), completion);
}

void TessaroTcpClient::getActionStatus(const unsigned int& id,
        Completion<kova::core::ActionStatus> completion)
{
    sendCommand<kova::core::ActionStatus>(encodeGetActionStatus(id), completion);
}

void TessaroTcpClient::getCurrentAction(Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeGetCurrentAction(), completion);
}

void TessaroTcpClient::searchPath(const kova::core::Location& location,
        Completion<kova::features::motion_planner::Path> completion)
{
    sendCommand<kova::features::motion_planner::Path>(encodeSearchPath(location), completion);
}

void TessaroTcpClient::setMovementEnable(bool value, Completion<bool> completion)
{
    sendCommand<bool>(encodeSetMovementEnable(value), completion);
}

void TessaroTcpClient::getMovementEnable(Completion<bool> completion)
{
    sendCommand<bool>(encodeGetMovementEnable(), completion);
}

void TessaroTcpClient::pauseAction(const unsigned int& id, VoidCompletion completion)
{
    sendCommand<void>(encodePauseAction(id), completion);
}

void TessaroTcpClient::resumeAction(const unsigned int& id, VoidCompletion completion)
{
    sendCommand<void>(encodeResumeAction(id), completion);
}

void TessaroTcpClient::getSystemResource(Completion<objects::SystemResourceInfo> completion)
{
    sendCommand<objects::SystemResourceInfo>(encodeGetSystemResource(), completion);
}

void TessaroTcpClient::getBatteryPercentage(Completion<int> completion)
{
    completeUnsupported(completion);
}

void TessaroTcpClient::getBatteryIsCharging(Completion<bool> completion)
{
    completeUnsupported(completion);
}

void TessaroTcpClient::getDCIsConnected(Completion<bool> completion)
{
    completeUnsupported(completion);
}

void TessaroTcpClient::getPowerStatus(Completion<kova::features::system_resource::PowerStatus> completion)
{
    sendCommand<kova::features::system_resource::PowerStatus>(encodeGetPowerStatus(), completion);
}

void TessaroTcpClient::wakeUp(VoidCompletion completion)
{
    sendCommand<void>(encodeWakeUp(), completion);
}

void TessaroTcpClient::getBoardTemperature(Completion<int> completion)
{
    completeUnsupported(completion);
}

void TessaroTcpClient::getVtmVersion(Completion<objects::TessaroVtmVersionInfo> completion)
{
    sendCommand<objects::TessaroVtmVersionInfo>(encodeGetVtmVersion(), completion);
}

void TessaroTcpClient::getLaserScan(Completion<kova::features::system_resource::LaserScan> completion)
{
    sendCommand<kova::features::system_resource::LaserScan>(encodeGetLaserScan(), completion);
}

void TessaroTcpClient::getDeviceInfo(Completion<kova::features::system_resource::DeviceInfo> completion)
{
    sendCommand<kova::features::system_resource::DeviceInfo>(encodeGetDeviceInfo(), completion);
}

void TessaroTcpClient::restartModule(kova::features::system_resource::RestartMode mode,
        Completion<bool> completion)
{
    sendCommand<bool>(encodeRestartModule(mode), completion);
}

void TessaroTcpClient::startCalibration(kova::features::system_resource::CalibrationType type,
        VoidCompletion completion)
{
    sendCommand<void>(encodeStartCalibration(type), completion);
}

void TessaroTcpClient::stopCalibration(VoidCompletion completion)
{
    sendCommand<void>(encodeStopCalibration(), completion);
}

void TessaroTcpClient::setSystemParameter(const std::string& param, const std::string& value,
        Completion<bool> completion)
{
    sendCommand<bool>(encodeSetSystemParameter(param, value), completion);
}

void TessaroTcpClient::getSystemParameter(const std::string& param,
        Completion<std::string> completion)
{
    sendCommand<std::string>(encodeGetSystemParameter(param), completion);
}

void TessaroTcpClient::getRobotHealth(Completion<kova::features::system_resource::BaseHealthInfo> completion)
{
    sendCommand<kova::features::system_resource::BaseHealthInfo>(encodeGetRobotHealth(), completion);
}

void TessaroTcpClient::clearRobotHealth(int errorId, VoidCompletion completion)
{
    sendCommand<void>(encodeClearRobotHealth(errorId), completion);
}

void TessaroTcpClient::configNetwork(kova::features::system_resource::NetworkMode mode,
        const std::map<std::string, std::string>& options, Completion<bool> completion)
{
    sendCommand<bool>(encodeConfigNetwork(mode, options), completion);
}

void TessaroTcpClient::getNetworkStatus(Completion<kova::features::system_resource::NetworkStatus> completion)
{
    sendCommand<kova::features::system_resource::NetworkStatus>(encodeGetNetworkStatus(), completion);
}

void TessaroTcpClient::startHeartBeat(int timeout, Completion<unsigned int> completion)
{
    sendCommand<unsigned int>(encodeStartHeartBeat(timeout), completion);
}

void TessaroTcpClient::refreshHeartBeat(unsigned int token, VoidCompletion completion)
{
    sendCommand<void>(encodeRefreshHeartBeat(token), completion);
}

void TessaroTcpClient::stopHeartBeat(unsigned int token, VoidCompletion completion)
{
    sendCommand<void>(encodeStopHeartBeat(token), completion);
}

void TessaroTcpClient::getBinaryConfig(Completion<std::string> completion)
{
    sendCommand<std::string>(encodeGetBinaryConfig(), completion);
}

void TessaroTcpClient::getRobotConfig(Completion<std::string> completion)
{
    sendCommand<std::string>(encodeGetRobotConfig(), completion);
}

void TessaroTcpClient::updateRobotConfig(const Json::Value& config, Completion<bool> completion)
{
    sendCommand<bool>(encodeUpdateRobotConfig(config), completion);
}

void TessaroTcpClient::getLines(kova::features::artifact_provider::ArtifactUsage usage,
        Completion<std::vector<kova::core::Line>> completion)
{
    sendCommand<std::vector<kova::core::Line>>(encodeGetLines(usage), completion);
}

void TessaroTcpClient::addLine(kova::features::artifact_provider::ArtifactUsage usage,
        const kova::core::Line& line, Completion<bool> completion)
{
    sendCommand<bool>(encodeAddLine(usage, line), completion);
}

void TessaroTcpClient::addLines(kova::features::artifact_provider::ArtifactUsage usage,
        const std::vector<kova::core::Line>& lines, Completion<bool> completion)
{
    sendCommand<bool>(encodeAddLines(usage, lines), completion);
}

void TessaroTcpClient::removeLineById(kova::features::artifact_provider::ArtifactUsage usage,
        unsigned int id, Completion<bool> completion)
{
    sendCommand<bool>(encodeRemoveLineById(usage, id), completion);
}

void TessaroTcpClient::clearLines(kova::features::artifact_provider::ArtifactUsage usage,
        Completion<bool> completion)
{
    sendCommand<bool>(encodeClearLines(usage), completion);
}

void TessaroTcpClient::moveLine(kova::features::artifact_provider::ArtifactUsage usage,
        const kova::core::Line& line, Completion<bool> completion)
{
    sendCommand<bool>(encodeMoveLine(usage, line), completion);
}

void TessaroTcpClient::moveLines(kova::features::artifact_provider::ArtifactUsage usage,
        const std::vector<kova::core::Line>& lines, Completion<bool> completion)
{
    sendCommand<bool>(encodeMoveLines(usage, lines), completion);
}

void TessaroTcpClient::startSweep(Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeStartSweep(), completion);
}

void TessaroTcpClient::goHome(Completion<objects::MoveActionInfo> completion)
{
    sendCommand<objects::MoveActionInfo>(encodeGoHome(), completion);
}

void TessaroTcpClient::getSensors(Completion<std::vector<kova::features::impact_sensor::ImpactSensorInfo>> completion)
{
    sendCommand<std::vector<kova::features::impact_sensor::ImpactSensorInfo>>(encodeGetSensors(), completion);
}

void TessaroTcpClient::getSensorValues(Completion<std::map<int,
        kova::features::impact_sensor::ImpactSensorValue>> completion)
{
    sendCommand<std::map<int, kova::features::impact_sensor::ImpactSensorValue>>(encodeGetSensorValues(), completion);
}

void TessaroTcpClient::getSensorValues(const std::vector<int>& sensorIds,
        Completion<std::vector<kova::features::impact_sensor::ImpactSensorValue>> completion)
{
    sendCommand<std::vector<kova::features::impact_sensor::ImpactSensorValue>>(encodeGetSensorValues(sensorIds), completion);
}

void TessaroTcpClient::getSensorValue(int sensorId,
        Completion<kova::features::impact_sensor::ImpactSensorValue> completion)
{
    sendCommand<kova::features::impact_sensor::ImpactSensorValue>(encodeGetSensorValue(sensorId), completion);
}

void TessaroTcpClient::getFirmwareInfo(Completion<objects::UpdateInfo> completion)
{
    sendCommand<objects::UpdateInfo>(encodeGetFirmwareInfo(), completion);
}

void TessaroTcpClient::startFirmwareUpdate(Completion<bool> completion)
{
    sendCommand<bool>(encodeStartFirmwareUpdate(), completion);
}

void TessaroTcpClient::getFirmwareProgress(Completion<objects::UpdateProgress> completion)
{
    sendCommand<objects::UpdateProgress>(encodeGetFirmwareProgress(), completion);
}

void TessaroTcpClient::diagnosis(const std::string& command, const Json::Value& args,
        Completion<Json::Value> completion)
{
    sendCommand<Json::Value>(encodeDiagnosis(command, args), completion);
}

void TessaroTcpClient::getRobotTrack(int count,
        Completion<kova::features::motion_planner::Path> completion)
{
    sendCommand<kova::features::motion_planner::Path>(encodeGetRobotTrack(count), completion);
}

void TessaroTcpClient::getSweepArea(Completion<float> completion)
{
    sendCommand<float>(encodeGetSweepArea(), completion);
}

void TessaroTcpClient::voiceRespond(VoidCompletion completion)
{
    sendCommand<void>(encodeVoiceRespond(), completion);
}

void TessaroTcpClient::getStatistics(kova::features::statistics_provider::StatisticsOption option,
        Completion<Json::Value> completion)
{
    sendCommand<Json::Value>(encodeGetStatistics(option), completion);
}

void TessaroTcpClient::startFirmwareUpgrade(const std::vector<unsigned char>& binary,
        VoidCompletion completion)
{
    sendCommand<void>(encodeStartFirmwareUpgrade(binary), completion);
}

void TessaroTcpClient::publishSensorData(const std::string& topic, const std::string& datatype,
        const Json::Value& data, VoidCompletion completion)
{
    sendCommand<void>(encodePublishSensorData(topic, datatype, data), completion);
}
}}} // namespace kova::robot_platforms::detail
