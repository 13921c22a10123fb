// Random JSON text into the record readers. The first byte picks the reader, the rest is
// the JSON text (or, for the byte block, the text itself); a reader may only throw
// std::exception, and a value it reads is written and read again.
#include <kova/json/artifact_converters.h>
#include <kova/json/core_value_converters.h>
#include <kova/json/depth_camera_converters.h>
#include <kova/json/diagnosis_info_converters.h>
#include <kova/json/impact_sensor_converters.h>
#include <kova/json/location_provider_converters.h>
#include <kova/json/log_data_converters.h>
#include <kova/json/motion_planner_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>
#include <kova/system/util/diagnosis/diagnosis_protocol.h>

#include "fuzz_support.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using namespace kova::features;
namespace core = kova::core;
namespace diagnosis = kova::system::util::diagnosis;
namespace objects = kova::robot_platforms::detail::objects;

// Reads a T, writes it and reads the result again. The values are not compared: the check is that
// each step finishes or throws a std::exception. Anything else thrown leaves the function and ends
// the run.
template <class T>
void readAndRewrite(const Json::Value& value)
{
    try {
        const T read = kova::json::fromJson<T>(value);
        // This read is inside the same try block, so a reader that refuses the rewritten value is
        // tolerated like one that refuses the input.
        kova::json::fromJson<T>(kova::json::toJson(read));
    } catch (const std::exception&) {
        // Malformed input is the reader's error, never a crash.
    }
}

// Gives the instantiations for different types one signature, so that they fit in a single table.
typedef void (*Reader)(const Json::Value&);

// The position in this table is what the first input byte selects, so inserting, removing or
// reordering entries makes saved inputs reach other readers. A new record type needs its converter
// header included above and one line here.
const Reader kReaders[] = {
    &readAndRewrite<core::Pose>,
    &readAndRewrite<core::Location>,
    &readAndRewrite<std::vector<core::Location>>,
    &readAndRewrite<core::Rectangle>,
    &readAndRewrite<Eigen::Vector4f>,
    &readAndRewrite<std::vector<std::uint8_t>>,
    &readAndRewrite<std::vector<kova::message::depth_camera::FlattenDepthCameraScanPoint>>,
    &readAndRewrite<core::DiagnosisInfoScan>,
    &readAndRewrite<core::DiagnosisInfoScan2>,
    &readAndRewrite<core::DiagnosisInfoSensorData>,
    &readAndRewrite<core::DiagnosisInfoPoseDifference>,
    &readAndRewrite<core::DiagnosisInfoImuData>,
    &readAndRewrite<core::DiagnosisInfoPoseLength>,
    &readAndRewrite<core::DiagnosisInfoSegment>,
    &readAndRewrite<core::Line>,
    &readAndRewrite<std::vector<core::Line>>,
    &readAndRewrite<core::Direction>,
    &readAndRewrite<core::ActionStatus>,
    &readAndRewrite<artifact_provider::ArtifactUsage>,
    &readAndRewrite<system_resource::PowerStatus>,
    &readAndRewrite<system_resource::DeviceInfo>,
    &readAndRewrite<system_resource::BaseHealthInfo>,
    &readAndRewrite<system_resource::NetworkStatus>,
    &readAndRewrite<system_resource::LaserScan>,
    &readAndRewrite<system_resource::CalibrationType>,
    &readAndRewrite<system_resource::RestartMode>,
    &readAndRewrite<location_provider::PointPDF>,
    &readAndRewrite<location_provider::AuxLocalizationStatus>,
    &readAndRewrite<motion_planner::MoveOptions>,
    &readAndRewrite<motion_planner::RecoverLocalizationOptions>,
    &readAndRewrite<motion_planner::Path>,
    &readAndRewrite<std::vector<impact_sensor::ImpactSensorInfo>>,
    &readAndRewrite<std::map<int, impact_sensor::ImpactSensorValue>>,
    &readAndRewrite<objects::MoveActionInfo>,
    &readAndRewrite<objects::SystemResourceInfo>,
    &readAndRewrite<objects::UpdateProgress>,
    &readAndRewrite<objects::TessaroVtmVersionInfo>,
    &readAndRewrite<objects::UpdateInfo>,
    &readAndRewrite<diagnosis::LogData>,
    &readAndRewrite<diagnosis::SubscribeResponse>,
    &readAndRewrite<std::map<std::string, std::string>>,
};
// Taken from the array itself, so it follows the table. It has to stay at 255 or below for one
// byte to reach every entry and the extra raw-text choice.
const std::size_t kReaderCount = sizeof(kReaders) / sizeof(kReaders[0]);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Comes before any reader runs, because base64 text that is refused would otherwise fill the
    // error output.
    kova_fuzz::quietStandardError();
    if (size == 0)
        return 0;
    // The size check above has to come first: with one byte of input this points just past the
    // data and length is 0, whereas with none the subtraction would wrap round.
    const char* text = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;
    // One value more than the table has entries, the last standing for the raw-text case. With 41
    // entries the divisor is 42: a byte of 42 picks entry 0, the pose, 100 picks entry 16, the
    // direction, and 41 or 83 picks the raw text.
    const std::size_t choice = data[0] % (kReaderCount + 1);
    // Skips the JSON parser, so bytes that would not form a quoted JSON string still reach the
    // byte-block reader. The string is built with an explicit length and so keeps zero bytes. The
    // table also holds this reader, where it gets parsed values of any JSON kind.
    if (choice == kReaderCount) {
        // The raw bytes as a byte-block text.
        readAndRewrite<std::vector<std::uint8_t>>(Json::Value(std::string(text, length)));
        return 0;
    }
    Json::Value value;
    // Text that is not JSON is dropped here without calling a reader. The index is within the
    // table, since the one value beyond it has already returned.
    if (kova_fuzz::parseJson(text, text + length, value))
        kReaders[choice](value);
    return 0;
}
