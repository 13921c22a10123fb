#pragma once

// JSON forms of the system-resource records and enumerations.

#include <kova/features/system_resource/base_health_info.h>
#include <kova/features/system_resource/calibration_type.h>
#include <kova/features/system_resource/device_info.h>
#include <kova/features/system_resource/laser_scan.h>
#include <kova/features/system_resource/network_mode.h>
#include <kova/features/system_resource/network_status.h>
#include <kova/features/system_resource/power_status.h>
#include <kova/features/system_resource/restart_mode.h>
#include <kova/json/json_converter.h>

namespace kova { namespace json {

// {"isDCConnected","dockingStatus","isCharging","batteryPercentage","sleepMode","powerStage"};
// the three enumerations travel as texts ("unknown" / 0 outside their tables).
KOVA_JSON_CONVERTER(features::system_resource::PowerStatus)
// {"deviceID","modelId","modelName","manufacturerId","manufacturerName","hardwareVersion","softwareVersion"}
KOVA_JSON_CONVERTER(features::system_resource::DeviceInfo)
// {"id","errorCode","level","component","componentErrorCode","message"}
KOVA_JSON_CONVERTER(features::system_resource::BaseError)
// {"hasWarning","hasError","hasFatal","baseError": list}
KOVA_JSON_CONVERTER(features::system_resource::BaseHealthInfo)
// {"networkstatus": string map}
KOVA_JSON_CONVERTER(features::system_resource::NetworkStatus)
// {"x","y","yaw" when the scan has a pose, "laser_points": byte block of 12-byte points};
// read also "timestamp". The reader always gives a new scan with its pose set, and fails
// with std::invalid_argument("value") without a point block of whole 12-byte points.
// An empty handle is written as a scan without points.
KOVA_JSON_CONVERTER(features::system_resource::LaserScan)
// {"restartMode": int}
KOVA_JSON_CONVERTER(features::system_resource::RestartMode)
// {"calibration_type": int}
KOVA_JSON_CONVERTER(features::system_resource::CalibrationType)

template <>
struct JsonConverter<features::system_resource::NetworkMode>
    : IntEnumConverter<features::system_resource::NetworkMode>
{
};

}} // namespace kova::json
