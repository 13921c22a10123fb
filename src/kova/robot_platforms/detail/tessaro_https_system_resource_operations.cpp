#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include <kova/json/artifact_converters.h>
#include <kova/json/impact_sensor_converters.h>
#include <kova/json/statistics_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/detail/rest/path_encoding.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include <cstdio>
#include <stdexcept>

// The operations of system resource, artifacts, sweeping, sensors, device, statistics and
// scheduled tasks. Calibration and heartbeats are refused on the caller's thread without a
// request; a caller's text reaches a path only through rest::encodePath.

namespace kova { namespace robot_platforms { namespace detail {

using namespace features::system_resource;
using features::artifact_provider::ArtifactUsage;
using features::impact_sensor::ImpactSensorInfo;
using features::impact_sensor::ImpactSensorValue;
using objects::ScheduledTask;

namespace {

const char kArtifactBase[] = "artifactprovider/";
const char kArtifactMoveBase[] = "artifactprovider/move";
const char kScheduledTasks[] = "api/device/0000/scheduled-tasks";

[[noreturn]] void refuse() { throw UnauthorizedRequestException(std::string()); }

// The path of one scheduled task: its id as a signed decimal.
std::string scheduledTaskPath(int id)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", id);
    return std::string(kScheduledTasks) + "/" + digits;
}

} // namespace

std::string TessaroHttpsClient::artifactPath(const std::string& base, ArtifactUsage usage, bool plural)
{
    std::string path = base;
    if (usage == features::artifact_provider::ArtifactUsageVirtualWall)
        path += "wall";
    else if (usage == features::artifact_provider::ArtifactUsageVirtualTrack)
        path += "track";
    else
        throw std::invalid_argument("usage");
    if (plural)
        path += "s";
    return path;
}

void TessaroHttpsClient::getBatteryPercentage(Completion<int> completion)
{
    sendRequest<int>("GET", "systemresource/batterypercentage", Json::Value(), completion);
}

void TessaroHttpsClient::getBatteryIsCharging(Completion<bool> completion)
{
    sendRequest<bool>("GET", "systemresource/charging", Json::Value(), completion);
}

void TessaroHttpsClient::getDCIsConnected(Completion<bool> completion)
{
    sendRequest<bool>("GET", "systemresource/dc", Json::Value(), completion);
}

void TessaroHttpsClient::getPowerStatus(Completion<PowerStatus> completion)
{
    sendRequest<PowerStatus>("GET", "systemresource/powerstatus", Json::Value(), completion);
}

void TessaroHttpsClient::wakeUp(VoidCompletion completion)
{
    sendRequest("POST", "systemresource/wakeup", Json::Value(), completion);
}

void TessaroHttpsClient::getBoardTemperature(Completion<int> completion)
{
    sendRequest<int>("GET", "systemresource/boardtemperature", Json::Value(), completion);
}

void TessaroHttpsClient::getVtmVersion(Completion<objects::TessaroVtmVersionInfo> completion)
{
    sendRequest<objects::TessaroVtmVersionInfo>("GET", "systemresource/vtmversion", Json::Value(), completion);
}

void TessaroHttpsClient::getLaserScan(Completion<LaserScan> completion)
{
    sendRequest<LaserScan>("GET", "systemresource/laserscan", Json::Value(), completion);
}

void TessaroHttpsClient::getDeviceInfo(Completion<DeviceInfo> completion)
{
    sendRequest<DeviceInfo>("GET", "systemresource/deviceinfo", Json::Value(), completion);
}

void TessaroHttpsClient::restartModule(RestartMode mode, Completion<bool> completion)
{
    sendRequest<bool>("POST", "systemresource/restartmodule", json::toJson(mode), completion);
}

void TessaroHttpsClient::startCalibration(CalibrationType /*type*/, VoidCompletion /*completion*/)
{
    refuse();
}

void TessaroHttpsClient::stopCalibration(VoidCompletion /*completion*/)
{
    refuse();
}

void TessaroHttpsClient::setSystemParameter(const std::string& param, const std::string& value,
        Completion<bool> completion)
{
    Json::Value body;
    body["param"] = param;
    body["value"] = value;
    sendRequest<bool>("POST", "systemresource/systemparameter", body, completion);
}

void TessaroHttpsClient::getSystemParameter(const std::string& param, Completion<std::string> completion)
{
    Json::Value body;
    body["param"] = param;
    sendRequest<std::string>("GET", "systemresource/systemparameter", body, completion);
}

void TessaroHttpsClient::getRobotHealth(Completion<BaseHealthInfo> completion)
{
    sendRequest<BaseHealthInfo>("GET", "systemresource/getrobothealth", Json::Value(), completion);
}

void TessaroHttpsClient::clearRobotHealth(int errorId, VoidCompletion completion)
{
    sendRequest("POST", "systemresource/clearrobothealth", Json::Value(errorId), completion);
}

void TessaroHttpsClient::configNetwork(NetworkMode mode, const std::map<std::string, std::string>& options,
        Completion<bool> completion)
{
    Json::Value body;
    body["networkmode"] = json::toJson(mode);
    body["option"] = json::toJson(options);
    sendRequest<bool>("POST", "systemresource/confignetwork", body, completion);
}

void TessaroHttpsClient::getNetworkStatus(Completion<NetworkStatus> completion)
{
    sendRequest<NetworkStatus>("GET", "systemresource/getnetworkstatus", Json::Value(), completion);
}

void TessaroHttpsClient::startHeartBeat(int /*timeout*/, Completion<unsigned int> /*completion*/)
{
    refuse();
}

void TessaroHttpsClient::refreshHeartBeat(unsigned int /*token*/, VoidCompletion /*completion*/)
{
    refuse();
}

void TessaroHttpsClient::stopHeartBeat(unsigned int /*token*/, VoidCompletion /*completion*/)
{
    refuse();
}

void TessaroHttpsClient::getBinaryConfig(Completion<std::string> completion)
{
    sendRequest<std::string>("GET", "systemresource/getbinaryconfig", Json::Value(), completion);
}

void TessaroHttpsClient::getRobotConfig(Completion<std::string> completion)
{
    sendRequest<std::string>("GET", "systemresource/getrobotconfig", Json::Value(), completion);
}

void TessaroHttpsClient::updateRobotConfig(const Json::Value& config, Completion<bool> completion)
{
    Json::Value body;
    body["custom_config"] = config;
    sendRequest<bool>("POST", "systemresource/updaterobotconfig", body, completion);
}

void TessaroHttpsClient::getLines(ArtifactUsage usage, Completion<std::vector<core::Line>> completion)
{
    sendRequest<std::vector<core::Line>>("GET", artifactPath(kArtifactBase, usage, true), Json::Value(), completion);
}

void TessaroHttpsClient::addLine(ArtifactUsage usage, const core::Line& line, Completion<bool> completion)
{
    const Json::Value body = rest::toJson(line);
    sendRequest<bool>("PUT", artifactPath(kArtifactBase, usage, false), body, completion);
}

void TessaroHttpsClient::addLines(ArtifactUsage usage, const std::vector<core::Line>& lines,
        Completion<bool> completion)
{
    const Json::Value body = rest::toJson(lines);
    sendRequest<bool>("PUT", artifactPath(kArtifactBase, usage, true), body, completion);
}

void TessaroHttpsClient::removeLineById(ArtifactUsage usage, unsigned int id, Completion<bool> completion)
{
    const Json::Value body = json::toJson<std::uint32_t>(id);
    sendRequest<bool>("DELETE", artifactPath(kArtifactBase, usage, false), body, completion);
}

void TessaroHttpsClient::clearLines(ArtifactUsage usage, Completion<bool> completion)
{
    sendRequest<bool>("DELETE", artifactPath(kArtifactBase, usage, true), Json::Value(), completion);
}

void TessaroHttpsClient::moveLine(ArtifactUsage usage, const core::Line& line, Completion<bool> completion)
{
    const Json::Value body = rest::toJson(line);
    sendRequest<bool>("PUT", artifactPath(kArtifactMoveBase, usage, false), body, completion);
}

void TessaroHttpsClient::moveLines(ArtifactUsage usage, const std::vector<core::Line>& lines,
        Completion<bool> completion)
{
    const Json::Value body = rest::toJson(lines);
    sendRequest<bool>("PUT", artifactPath(kArtifactMoveBase, usage, true), body, completion);
}

void TessaroHttpsClient::startSweep(Completion<objects::MoveActionInfo> completion)
{
    sendRequest<objects::MoveActionInfo>("POST", "motionplanner/sweepaction", Json::Value(), completion);
}

void TessaroHttpsClient::goHome(Completion<objects::MoveActionInfo> completion)
{
    sendRequest<objects::MoveActionInfo>("PUT", "motionplanner/gohomeaction", Json::Value(), completion);
}

void TessaroHttpsClient::getSensors(Completion<std::vector<ImpactSensorInfo>> completion)
{
    sendRequest<std::vector<ImpactSensorInfo>>("GET", "impactsensor/sensors", Json::Value(), completion);
}

void TessaroHttpsClient::getSensorValues(Completion<std::map<int, ImpactSensorValue>> completion)
{
    sendRequest<std::map<int, ImpactSensorValue>>("GET", "impactsensor/sensorvalues", Json::Value(), completion);
}

void TessaroHttpsClient::getSensorValues(const std::vector<int>& sensorIds,
        Completion<std::vector<ImpactSensorValue>> completion)
{
    Json::Value body;
    body["sensors"] = json::toJson(sensorIds);
    sendRequest<std::vector<ImpactSensorValue>>("GET", "impactsensor/sensorvalues", body, completion);
}

void TessaroHttpsClient::getSensorValue(int sensorId, Completion<ImpactSensorValue> completion)
{
    Json::Value body;
    body["sensorId"] = sensorId;
    sendRequest<ImpactSensorValue>("GET", "impactsensor/sensorvalue", body, completion);
}

void TessaroHttpsClient::getFirmwareInfo(Completion<objects::UpdateInfo> completion)
{
    sendRequest<objects::UpdateInfo>("GET", "api/device/0000/firmware/info", Json::Value(), completion);
}

void TessaroHttpsClient::startFirmwareUpdate(Completion<bool> completion)
{
    sendRequest<bool>("PUT", "api/device/0000/firmware/start-update", Json::Value(), completion);
}

void TessaroHttpsClient::getFirmwareProgress(Completion<objects::UpdateProgress> completion)
{
    sendRequest<objects::UpdateProgress>("GET", "api/device/0000/firmware/progress", Json::Value(), completion);
}

void TessaroHttpsClient::diagnosis(const std::string& command, const Json::Value& args,
        Completion<Json::Value> completion)
{
    sendRequest<Json::Value>("POST", "api/device/0000/diagnosis/" + rest::encodePath(command), args, completion);
}

void TessaroHttpsClient::getRobotTrack(int count, Completion<features::motion_planner::Path> completion)
{
    Json::Value body;
    body["count"] = count;
    sendRequest<features::motion_planner::Path>("GET", "action/robottrack", body, completion);
}

void TessaroHttpsClient::getSweepArea(Completion<float> completion)
{
    sendRequest<float>("GET", "motionplanner/getsweeparea", Json::Value(), completion);
}

void TessaroHttpsClient::voiceRespond(VoidCompletion completion)
{
    sendRequest("GET", "systemresource/voicerespond", Json::Value(), completion);
}

void TessaroHttpsClient::getStatistics(features::statistics_provider::StatisticsOption option,
        Completion<Json::Value> completion)
{
    Json::Value body;
    body["option"] = json::toJson(option);
    sendRequest<Json::Value>("POST", "statisticsprovider/getstatistics", body, completion);
}

// The agent takes no firmware image: the bytes are not looked at.
void TessaroHttpsClient::startFirmwareUpgrade(const std::vector<unsigned char>& /*binary*/, VoidCompletion completion)
{
    completion(tessaro::make_error_code(tessaro::unsupported_command));
}

void TessaroHttpsClient::publishSensorData(const std::string& topic, const std::string& datatype,
        const Json::Value& data, VoidCompletion completion)
{
    Json::Value body;
    body["datatype"] = datatype;
    body["data"] = data;
    sendRequest("POST", "sensor/data/" + rest::encodePath(topic), body, completion);
}

void TessaroHttpsClient::getScheduledTasks(Completion<std::vector<ScheduledTask>> completion)
{
    sendRequest<std::vector<ScheduledTask>>("GET", kScheduledTasks, Json::Value(), completion);
}

void TessaroHttpsClient::createScheduledTask(const ScheduledTask& task, Completion<bool> completion)
{
    sendRequest<bool>("POST", kScheduledTasks, rest::toJson(task), completion);
}

void TessaroHttpsClient::getScheduledTask(int id, Completion<ScheduledTask> completion)
{
    sendRequest<ScheduledTask>("GET", scheduledTaskPath(id), Json::Value(), completion);
}

void TessaroHttpsClient::updateScheduledTask(const ScheduledTask& task, Completion<ScheduledTask> completion)
{
    sendRequest<ScheduledTask>("PUT", scheduledTaskPath(task.id), rest::toJson(task), completion);
}

void TessaroHttpsClient::deleteScheduledTask(int id, Completion<bool> completion)
{
    sendRequest<bool>("DELETE", scheduledTaskPath(id), Json::Value(), completion);
}

}}} // namespace kova::robot_platforms::detail
