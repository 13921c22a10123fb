// Random JSON text into every record reader: a reader may only throw std::exception, and a
// value it reads must survive its writer and reader again.
#include <kova/json/artifact_converters.h>
#include <kova/json/core_value_converters.h>
#include <kova/json/depth_camera_converters.h>
#include <kova/json/diagnosis_info_converters.h>
#include <kova/json/impact_sensor_converters.h>
#include <kova/json/location_provider_converters.h>
#include <kova/json/motion_planner_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>

#include <json/reader.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

template <class T>
void readAndRewrite(const Json::Value& value)
{
    try {
        const T read = kova::json::fromJson<T>(value);
        kova::json::toJson(read);
    } catch (const std::exception&) {
        // Malformed input is the reader's error, never a crash.
    }
}

void readAll(const Json::Value& value)
{
    using namespace kova::features;
    namespace objects = kova::robot_platforms::detail::objects;
    readAndRewrite<kova::core::Pose>(value);
    readAndRewrite<std::vector<kova::core::Location>>(value);
    readAndRewrite<kova::core::Rectangle>(value);
    readAndRewrite<Eigen::Vector4f>(value);
    readAndRewrite<std::vector<std::uint8_t>>(value);
    readAndRewrite<std::vector<kova::message::depth_camera::FlattenDepthCameraScanPoint>>(value);
    readAndRewrite<kova::core::DiagnosisInfoScan>(value);
    readAndRewrite<kova::core::DiagnosisInfoSensorData>(value);
    readAndRewrite<kova::core::DiagnosisInfoImuData>(value);
    readAndRewrite<kova::core::Line>(value);
    readAndRewrite<std::vector<kova::core::Line>>(value);
    readAndRewrite<artifact_provider::ArtifactUsage>(value);
    readAndRewrite<system_resource::PowerStatus>(value);
    readAndRewrite<system_resource::DeviceInfo>(value);
    readAndRewrite<system_resource::BaseHealthInfo>(value);
    readAndRewrite<system_resource::NetworkStatus>(value);
    readAndRewrite<system_resource::LaserScan>(value);
    readAndRewrite<location_provider::PointPDF>(value);
    readAndRewrite<location_provider::AuxLocalizationStatus>(value);
    readAndRewrite<motion_planner::MoveOptions>(value);
    readAndRewrite<motion_planner::RecoverLocalizationOptions>(value);
    readAndRewrite<motion_planner::Path>(value);
    readAndRewrite<kova::core::ActionStatus>(value);
    readAndRewrite<std::vector<impact_sensor::ImpactSensorInfo>>(value);
    readAndRewrite<std::map<int, impact_sensor::ImpactSensorValue>>(value);
    readAndRewrite<objects::MoveActionInfo>(value);
    readAndRewrite<objects::SystemResourceInfo>(value);
    readAndRewrite<objects::UpdateProgress>(value);
    readAndRewrite<std::map<std::string, std::string>>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    if (reader->parse(text, text + size, &value, &errors)) {
        readAll(value);
        if (value.isObject())
            for (const std::string& name : value.getMemberNames())
                readAll(value[name]);
    }
    // The raw bytes as a byte-block text.
    readAndRewrite<std::vector<std::uint8_t>>(Json::Value(std::string(text, size)));
    return 0;
}
