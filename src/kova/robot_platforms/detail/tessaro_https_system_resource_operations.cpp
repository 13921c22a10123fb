#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/detail/rest/path_encoding.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

// The operations of the system resource. Calibration and heartbeats are refused on the
// caller's thread without a request; a caller's text reaches a path only through
// rest::encodePath.

namespace kova { namespace robot_platforms { namespace detail {

using namespace features::system_resource;

namespace {

[[noreturn]] void refuse() { throw UnauthorizedRequestException(std::string()); }

} // namespace

// The agent serves no combined read: the four dedicated reads stand in for it.
void TessaroHttpsClient::getSystemResource(Completion<objects::SystemResourceInfo> completion)
{
    completion(tessaro::make_error_code(tessaro::unsupported_command), objects::SystemResourceInfo());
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

void TessaroHttpsClient::voiceRespond(VoidCompletion completion)
{
    sendRequest("GET", "systemresource/voicerespond", Json::Value(), completion);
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

}}} // namespace kova::robot_platforms::detail
