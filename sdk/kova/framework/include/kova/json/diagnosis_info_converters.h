#pragma once

// JSON forms of the diagnosis-information records, member by member; absent keys give 0.

#include <kova/core/diagnosis_info.h>
#include <kova/json/core_value_converters.h>

namespace kova { namespace json {

#define KOVA_DIAGNOSIS_INFO_CONVERTER(Record)                            \
    template <>                                                          \
    struct JsonConverter<core::Record>                                   \
    {                                                                    \
        static Json::Value toJson(const core::Record& record);           \
        static core::Record fromJson(const Json::Value& value);          \
    };

KOVA_DIAGNOSIS_INFO_CONVERTER(DiagnosisInfoScanData)     // {"dist","angle"}
KOVA_DIAGNOSIS_INFO_CONVERTER(DiagnosisInfoScan)         // {"scan": list, "pose"}
KOVA_DIAGNOSIS_INFO_CONVERTER(DiagnosisInfoScan2)        // as DiagnosisInfoScan
KOVA_DIAGNOSIS_INFO_CONVERTER(DiagnosisInfoSensorData)   // {"sensor_id","sensor_type","pose","dist","valid"}
KOVA_DIAGNOSIS_INFO_CONVERTER(DiagnosisInfoPoseDifference) // {"positionDifference","angularDifference"}
KOVA_DIAGNOSIS_INFO_CONVERTER(DiagnosisInfoImuData)      // {"acc","gyro","gyroIntegral","compass"}
KOVA_DIAGNOSIS_INFO_CONVERTER(DiagnosisInfoPoseLength)   // {"pose","length"}
KOVA_DIAGNOSIS_INFO_CONVERTER(DiagnosisInfoSegment)      // {"start","end","type"}

#undef KOVA_DIAGNOSIS_INFO_CONVERTER

}} // namespace kova::json
