#include <kova/json/system_resource_converters.h>

namespace kova { namespace json {

using namespace kova::features::system_resource;

namespace {

const char* const dockingStatusTexts[] = {"unknown", "on_dock", "not_on_dock"};
const char* const sleepModeTexts[] = {"unknown", "awake", "waking_up", "asleep"};
const char* const powerStageTexts[] = {"unknown", "starting", "running", "restarting", "shutingdown", "error"};

template <std::size_t N>
Json::Value writeText(const char* const (&texts)[N], int value)
{
    return Json::Value(value >= 0 && static_cast<std::size_t>(value) < N ? texts[value] : "unknown");
}

// The value of a text of the table; 0 for other texts and for values that are not texts.
template <std::size_t N>
int readText(const char* const (&texts)[N], const Json::Value& value)
{
    if (!value.isString())
        return 0;
    const std::string text = value.asString();
    for (std::size_t i = 0; i < N; ++i)
        if (text == texts[i])
            return static_cast<int>(i);
    return 0;
}

} // namespace

Json::Value JsonConverter<PowerStatus>::toJson(const PowerStatus& value)
{
    Json::Value result;
    result["isDCConnected"] = value.isDCConnected;
    result["dockingStatus"] = writeText(dockingStatusTexts, value.dockingStatus);
    result["isCharging"] = value.isCharging;
    result["batteryPercentage"] = value.batteryPercentage;
    result["sleepMode"] = writeText(sleepModeTexts, value.sleepMode);
    result["powerStage"] = writeText(powerStageTexts, value.powerStage);
    return result;
}

PowerStatus JsonConverter<PowerStatus>::fromJson(const Json::Value& value)
{
    PowerStatus result;
    result.isDCConnected = readMember<bool>(value, "isDCConnected");
    result.dockingStatus = readText(dockingStatusTexts, member(value, "dockingStatus"));
    result.isCharging = readMember<bool>(value, "isCharging");
    result.batteryPercentage = readMember<int>(value, "batteryPercentage");
    result.sleepMode = readText(sleepModeTexts, member(value, "sleepMode"));
    result.powerStage = readText(powerStageTexts, member(value, "powerStage"));
    return result;
}

Json::Value JsonConverter<DeviceInfo>::toJson(const DeviceInfo& value)
{
    Json::Value result;
    result["deviceID"] = value.deviceID();
    result["modelId"] = value.modelId();
    result["modelName"] = value.modelName();
    result["manufacturerId"] = value.manufacturerId();
    result["manufacturerName"] = value.manufacturerName();
    result["hardwareVersion"] = value.hardwareVersion();
    result["softwareVersion"] = value.softwareVersion();
    return result;
}

DeviceInfo JsonConverter<DeviceInfo>::fromJson(const Json::Value& value)
{
    DeviceInfo result;
    result.deviceID() = readMember<std::string>(value, "deviceID");
    result.modelId() = readMember<int>(value, "modelId");
    result.modelName() = readMember<std::string>(value, "modelName");
    result.manufacturerId() = readMember<int>(value, "manufacturerId");
    result.manufacturerName() = readMember<std::string>(value, "manufacturerName");
    result.hardwareVersion() = readMember<std::string>(value, "hardwareVersion");
    result.softwareVersion() = readMember<std::string>(value, "softwareVersion");
    return result;
}

Json::Value JsonConverter<BaseError>::toJson(const BaseError& value)
{
    Json::Value result;
    result["id"] = value.id;
    result["errorCode"] = writeUnsigned(value.errorCode);
    result["level"] = value.level;
    result["component"] = value.component;
    result["componentErrorCode"] = static_cast<int>(value.componentErrorCode);
    result["message"] = value.message;
    return result;
}

BaseError JsonConverter<BaseError>::fromJson(const Json::Value& value)
{
    BaseError result;
    result.id = readMember<int>(value, "id");
    result.errorCode = readMember<std::uint32_t>(value, "errorCode");
    result.level = readMember<int>(value, "level");
    result.component = readMember<int>(value, "component");
    const int componentErrorCode = readMember<int>(value, "componentErrorCode");
    if (componentErrorCode < 0 || componentErrorCode > 0xFFFF)
        throw JsonConversionError("componentErrorCode does not fit in 16 bits");
    result.componentErrorCode = static_cast<std::uint16_t>(componentErrorCode);
    result.message = readMember<std::string>(value, "message");
    return result;
}

Json::Value JsonConverter<BaseHealthInfo>::toJson(const BaseHealthInfo& value)
{
    Json::Value result;
    result["hasWarning"] = value.hasWarning;
    result["hasError"] = value.hasError;
    result["hasFatal"] = value.hasFatal;
    result["baseError"] = kova::json::toJson(value.baseError);
    return result;
}

BaseHealthInfo JsonConverter<BaseHealthInfo>::fromJson(const Json::Value& value)
{
    BaseHealthInfo result;
    result.hasWarning = readMember<bool>(value, "hasWarning");
    result.hasError = readMember<bool>(value, "hasError");
    result.hasFatal = readMember<bool>(value, "hasFatal");
    result.baseError = readMember<std::vector<BaseError>>(value, "baseError");
    return result;
}

Json::Value JsonConverter<NetworkStatus>::toJson(const NetworkStatus& value)
{
    Json::Value result;
    result["networkstatus"] = kova::json::toJson(value.status);
    return result;
}

NetworkStatus JsonConverter<NetworkStatus>::fromJson(const Json::Value& value)
{
    NetworkStatus result;
    result.status = readMember<std::map<std::string, std::string>>(value, "networkstatus");
    return result;
}

Json::Value JsonConverter<RestartMode>::toJson(const RestartMode& value)
{
    Json::Value result;
    result["restartMode"] = static_cast<int>(value);
    return result;
}

RestartMode JsonConverter<RestartMode>::fromJson(const Json::Value& value)
{
    return static_cast<RestartMode>(readMember<int>(value, "restartMode"));
}

Json::Value JsonConverter<CalibrationType>::toJson(const CalibrationType& value)
{
    Json::Value result;
    result["calibration_type"] = static_cast<int>(value);
    return result;
}

CalibrationType JsonConverter<CalibrationType>::fromJson(const Json::Value& value)
{
    return static_cast<CalibrationType>(readMember<int>(value, "calibration_type"));
}

}} // namespace kova::json
