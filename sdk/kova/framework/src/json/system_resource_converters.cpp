#include <kova/json/system_resource_converters.h>

#include "little_endian.h"

#include <boost/make_shared.hpp>

#include <stdexcept>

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

// The 12-byte image of a laser point: distance, angle, flag byte, three zero bytes.
const std::size_t laserPointSize = 12;

void putLaserPoint(std::uint8_t* out, const core::LaserPoint& point)
{
    little_endian::putFloat(out, point.distance());
    little_endian::putFloat(out + 4, point.angle());
    out[8] = point.valid() ? 1 : 0;
    out[9] = out[10] = out[11] = 0;
}

core::LaserPoint readLaserPoint(const std::uint8_t* in)
{
    return core::LaserPoint(little_endian::getFloat(in), little_endian::getFloat(in + 4), in[8] != 0);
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

Json::Value JsonConverter<LaserScan>::toJson(const LaserScan& value)
{
    Json::Value result;
    std::vector<std::uint8_t> bytes;
    if (value) {
        if (value.hasPose()) {
            result["x"] = value.getPose().x();
            result["y"] = value.getPose().y();
            result["yaw"] = value.getPose().yaw();
        }
        // Pointers and count held in locals: the byte stores could otherwise alias the
        // vectors and force a reload on every point.
        const std::vector<core::LaserPoint>& points = value.getLaserPoints();
        const core::LaserPoint* point = points.data();
        const std::size_t count = points.size();
        bytes.resize(count * laserPointSize);
        std::uint8_t* out = bytes.data();
        for (std::size_t i = 0; i < count; ++i)
            putLaserPoint(out + i * laserPointSize, point[i]);
    }
    result["laser_points"] = kova::json::toJson(bytes);
    return result;
}

LaserScan JsonConverter<LaserScan>::fromJson(const Json::Value& value)
{
    const double x = readMember<double>(value, "x");
    const double y = readMember<double>(value, "y");
    const double yaw = readMember<double>(value, "yaw");
    const std::vector<std::uint8_t> bytes = readMember<std::vector<std::uint8_t>>(value, "laser_points");
    const std::int64_t timestamp = readMember<std::int64_t>(value, "timestamp");
    if (bytes.size() % laserPointSize != 0)
        throw std::invalid_argument("value");
    std::vector<core::LaserPoint> points;
    points.reserve(bytes.size() / laserPointSize);
    for (std::size_t at = 0; at < bytes.size(); at += laserPointSize)
        points.push_back(readLaserPoint(&bytes[at]));
    LaserScan scan(boost::make_shared<features::system_resource::detail::LaserScanImpl>());
    scan.setLaserPoints(points, timestamp);
    scan.setPose(core::Pose(core::Location(x, y, 0.0), core::Rotation(yaw, 0.0, 0.0)));
    scan.setHasPose(true);
    return scan;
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
