#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include <kova/json/artifact_converters.h>
#include <kova/json/impact_sensor_converters.h>
#include <kova/json/statistics_converters.h>
#include <kova/robot_platforms/detail/rest/path_encoding.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>

#include <stdexcept>

// The operations of artifacts, sweeping, sensors, firmware update, diagnosis, the robot's
// track and statistics; a caller's text reaches a path only through rest::encodePath.

namespace kova { namespace robot_platforms { namespace detail {

using features::artifact_provider::ArtifactUsage;
using features::impact_sensor::ImpactSensorInfo;
using features::impact_sensor::ImpactSensorValue;

namespace {

const char kArtifactBase[] = "artifactprovider/";
const char kArtifactMoveBase[] = "artifactprovider/move";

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
    sendMotionRequest("POST", "motionplanner/sweepaction", Json::Value(), completion);
}

void TessaroHttpsClient::goHome(Completion<objects::MoveActionInfo> completion)
{
    sendMotionRequest("PUT", "motionplanner/gohomeaction", Json::Value(), completion);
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

void TessaroHttpsClient::getStatistics(features::statistics_provider::StatisticsOption option,
        Completion<Json::Value> completion)
{
    Json::Value body;
    body["option"] = json::toJson(option);
    sendRequest<Json::Value>("POST", "statisticsprovider/getstatistics", body, completion);
}

}}} // namespace kova::robot_platforms::detail
