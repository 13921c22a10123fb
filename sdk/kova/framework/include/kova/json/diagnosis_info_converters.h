#pragma once

// JSON forms of the diagnosis-information records, member by member; absent keys give 0.

#include <kova/core/diagnosis_info.h>
#include <kova/json/core_value_converters.h>

namespace kova { namespace json {

KOVA_JSON_CONVERTER(core::DiagnosisInfoScanData)     // {"dist","angle"}
KOVA_JSON_CONVERTER(core::DiagnosisInfoScan)         // {"scan": list, "pose"}
KOVA_JSON_CONVERTER(core::DiagnosisInfoScan2)        // as DiagnosisInfoScan
KOVA_JSON_CONVERTER(core::DiagnosisInfoSensorData)   // {"sensor_id","sensor_type","pose","dist","valid"}
KOVA_JSON_CONVERTER(core::DiagnosisInfoPoseDifference)   // {"positionDifference","angularDifference"}
KOVA_JSON_CONVERTER(core::DiagnosisInfoImuData)      // {"acc","gyro","gyroIntegral","compass"}
KOVA_JSON_CONVERTER(core::DiagnosisInfoPoseLength)   // {"pose","length"}
KOVA_JSON_CONVERTER(core::DiagnosisInfoSegment)      // {"start","end","type"}

}} // namespace kova::json
