#include <kova/json/artifact_converters.h>
#include <kova/json/impact_sensor_converters.h>
#include <kova/json/location_provider_converters.h>
#include <kova/json/motion_planner_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>

#include "support/json_text.h"

#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace kova::features;
using kova::json::fromJson;
using kova::json::toJson;
using kova_test::compactJson;
using kova_test::parseJson;
namespace objects = kova::robot_platforms::detail::objects;

template <class T>
std::string reencode(const std::string& text)
{
    return compactJson(toJson(fromJson<T>(parseJson(text))));
}

TEST(RecordConvertersTest, JsonToRecordToJsonIsUnchanged)
{
    const std::string pose = R"({"pitch":0.0,"roll":0.0,"x":1.0,"y":2.0,"yaw":0.5,"z":0.0})";
    const struct { const char* name; std::function<std::string(const std::string&)> reencode; std::string json; } rows[] = {
        {"PowerStatus", reencode<system_resource::PowerStatus>,
         R"({"batteryPercentage":80,"dockingStatus":"on_dock","isCharging":true,"isDCConnected":false,)"
         R"("powerStage":"shutingdown","sleepMode":"waking_up"})"},
        {"DeviceInfo", reencode<system_resource::DeviceInfo>,
         R"({"deviceID":"d1","hardwareVersion":"h","manufacturerId":3,"manufacturerName":"m",)"
         R"("modelId":7,"modelName":"n","softwareVersion":"s"})"},
        {"BaseHealthInfo", reencode<system_resource::BaseHealthInfo>,
         R"({"baseError":[{"component":2,"componentErrorCode":65535,"errorCode":4000000000,"id":1,)"
         R"("level":3,"message":"bump"}],"hasError":true,"hasFatal":false,"hasWarning":true})"},
        {"NetworkStatus", reencode<system_resource::NetworkStatus>, R"({"networkstatus":{"ip":"10.0.0.2"}})"},
        {"PointPDF", reencode<location_provider::PointPDF>,
         R"({"circular_error_probability":0.5,"id":9,"location":{"x":1.0,"y":2.0},"tags":["dock","home"]})"},
        {"AuxLocalizationStatus", reencode<location_provider::AuxLocalizationStatus>,
         R"({"enableMapUpdate":true,"isSupported":false,"secondsSinceLastReport":42,"source":3})"},
        {"ImpactSensorInfo", reencode<impact_sensor::ImpactSensorInfo>,
         R"({"id":4,"kind":1,"pose":)" + pose + R"(,"refreshFreq":50.0,"type":3})"},
        {"ImpactSensorValue", reencode<impact_sensor::ImpactSensorValue>, R"({"time":4000000000,"value":0.25})"},
        {"MoveActionInfo", reencode<objects::MoveActionInfo>,
         R"({"action_name":"moveto","action_type":2,"id":17,"timestamp":123456})"},
        {"SystemResourceInfo", reencode<objects::SystemResourceInfo>,
         R"({"battery_percentage":55,"board_temperature10":250,"dcin_connected":true,"is_charging":false,"on_dock":true})"},
        {"TessaroVtmVersionInfo", reencode<objects::TessaroVtmVersionInfo>, R"({"timestamp":5,"vtm_version":"1.2"})"},
        {"UpdateInfo", reencode<objects::UpdateInfo>,
         R"({"current_version":"1","new_version":"2","new_version_change_log":"c","new_version_release_date":"d"})"},
        {"UpdateProgress", reencode<objects::UpdateProgress>,
         R"({"current_step":1,"current_step_name":"flash","current_step_progess":50,"status":2,"total_steps":3})"},
        {"MoveOptions", reencode<motion_planner::MoveOptions>,
         R"({"flags":["appending","milestone","no_smooth","key_points","precise","with_yaw",)"
         R"("return_unreachable_directly"],"speed_ratio":0.5})"},
        {"Path", reencode<motion_planner::Path>, R"({"path_points":[[1.0,2.0],[3.5,-4.25]]})"},
        {"RecoverLocalizationOptions", reencode<motion_planner::RecoverLocalizationOptions>,
         R"({"max_recover_time":30})"},
        {"ActionStatus", reencode<kova::core::ActionStatus>, R"({"code":4})"},
        {"RestartMode", reencode<system_resource::RestartMode>, R"({"restartMode":2})"},
        {"CalibrationType", reencode<system_resource::CalibrationType>, R"({"calibration_type":1})"},
        {"ArtifactUsage", reencode<artifact_provider::ArtifactUsage>, R"("virtual_track")"},
        {"sensor values", reencode<std::map<int, impact_sensor::ImpactSensorValue>>,
         R"({"12":{"time":2,"value":1.0},"3":{"time":1,"value":0.5}})"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.json, row.reencode(row.json)) << row.name;
}

TEST(RecordConvertersTest, PowerStatusTexts)
{
    system_resource::PowerStatus status;
    status.dockingStatus = 7;
    status.powerStage = -1;
    const Json::Value written = toJson(status);
    EXPECT_EQ("unknown", written["dockingStatus"].asString());
    EXPECT_EQ("unknown", written["powerStage"].asString());

    const struct { const char* json; int docking; int stage; } cases[] = {
        {R"({"dockingStatus":1})", 0, 0},
        {R"({"powerStage":"shutingdown"})", 0, 4},
        {R"({"powerStage":"shuttingdown"})", 0, 0},
        {R"({"dockingStatus":"not_on_dock","powerStage":"error"})", 2, 5},
        {R"({"dockingStatus":"ON_DOCK","powerStage":null})", 0, 0},
    };
    for (const auto& c : cases) {
        const auto read = fromJson<system_resource::PowerStatus>(parseJson(c.json));
        EXPECT_EQ(c.docking, read.dockingStatus) << c.json;
        EXPECT_EQ(c.stage, read.powerStage) << c.json;
    }
}

TEST(RecordConvertersTest, MoveOptionFlags)
{
    motion_planner::MoveOptions options;
    options.flags = 1 | 2 | 128;
    EXPECT_EQ(R"({"flags":["appending","milestone"]})", compactJson(toJson(options)));
    EXPECT_EQ(R"({"flags":[]})", compactJson(toJson(motion_planner::MoveOptions())));

    const struct { const char* json; int flags; boost::optional<double> speedRatio; } cases[] = {
        {R"({"flags":["precise",5,"nothing"]})", 16, boost::none},
        {R"({"speed_ratio":true})", 0, 1.0},
        {R"({"flags":"precise","speed_ratio":"0.5"})", 0, boost::none},
        {R"({"flags":null,"speed_ratio":2})", 0, 2.0},
        {"null", 0, boost::none},
    };
    for (const auto& c : cases) {
        const auto read = fromJson<motion_planner::MoveOptions>(parseJson(c.json));
        EXPECT_EQ(c.flags, read.flags) << c.json;
        EXPECT_EQ(c.speedRatio, read.speed_ratio) << c.json;
    }
}

TEST(RecoverLocalizationOptionsTest, OptionalMaximumTime)
{
    using motion_planner::RecoverLocalizationOptions;
    EXPECT_TRUE(toJson(RecoverLocalizationOptions()).isNull());
    EXPECT_EQ(12, fromJson<RecoverLocalizationOptions>(parseJson(R"({"max_recover_time":12.9})")).max_recover_time);
    EXPECT_FALSE(fromJson<RecoverLocalizationOptions>(parseJson(R"({"max_recover_time":"12"})")).max_recover_time);
    EXPECT_FALSE(fromJson<RecoverLocalizationOptions>(parseJson("{}")).max_recover_time);
}

TEST(RecordConvertersTest, ImpactSensorKindDefaultsFromType)
{
    const struct { const char* json; int kind; } cases[] = {
        {R"({"type":3})", 2},
        {R"({"type":0})", 0},
        {R"({"type":3,"kind":null})", 0},
        {R"({"type":3,"kind":1})", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.kind, fromJson<impact_sensor::ImpactSensorInfo>(parseJson(c.json)).kind) << c.json;
}

TEST(RecordConvertersTest, SensorValueMapSkipsNamesThatAreNotIds)
{
    typedef std::map<int, impact_sensor::ImpactSensorValue> Values;
    const Values read = fromJson<Values>(parseJson(R"({"3":{"time":1},"x":{},"12a":{}})"));
    ASSERT_EQ(1u, read.size());
    EXPECT_EQ(1u, read.at(3).time);
    EXPECT_TRUE(toJson(Values()).isNull());
    EXPECT_TRUE(fromJson<Values>(parseJson("[1]")).empty());
}

TEST(RecordConvertersTest, BoardTemperatureTravelsInTenths)
{
    const struct { int tenths; int degrees; } cases[] = {{255, 25}, {-15, -1}, {9, 0}};
    for (const auto& c : cases) {
        Json::Value json;
        json["board_temperature10"] = c.tenths;
        EXPECT_EQ(c.degrees, fromJson<objects::SystemResourceInfo>(json).board_temperature) << c.tenths;
    }
    objects::SystemResourceInfo info;
    info.board_temperature = 25;
    EXPECT_EQ(250, toJson(info)["board_temperature10"].asInt());
}

TEST(RecordConvertersTest, EmptyValuesHaveTheirForms)
{
    EXPECT_EQ(R"({"path_points":null})", compactJson(toJson(motion_planner::Path(std::vector<kova::core::Location>()))));
    const motion_planner::Path path = fromJson<motion_planner::Path>(parseJson(R"({"path_points":null})"));
    ASSERT_TRUE(path);
    EXPECT_TRUE(path.getPoints().empty());
    EXPECT_EQ(R"({"baseError":[],"hasError":false,"hasFatal":false,"hasWarning":false})",
              compactJson(toJson(system_resource::BaseHealthInfo())));
    EXPECT_EQ(R"({"networkstatus":null})", compactJson(toJson(system_resource::NetworkStatus())));
    EXPECT_EQ(0, fromJson<kova::core::ActionStatus>(parseJson("{}")));
    EXPECT_EQ(2, fromJson<kova::core::Direction>(toJson(kova::core::Direction(2))).direction());
}

TEST(RecordConvertersTest, MalformedInputFailsWithTheSpecifiedError)
{
    const struct { const char* name; std::function<void()> read; } invalidArgument[] = {
        {"usage number", [] { fromJson<artifact_provider::ArtifactUsage>(parseJson("1")); }},
        {"usage text", [] { fromJson<artifact_provider::ArtifactUsage>(parseJson(R"("wall")")); }},
        {"usage write", [] { toJson(artifact_provider::ArtifactUsage(2)); }},
    };
    for (const auto& c : invalidArgument)
        EXPECT_THROW(c.read(), std::invalid_argument) << c.name;

    const struct { const char* name; std::function<void()> read; } runtimeError[] = {
        {"status code text", [] { fromJson<kova::core::ActionStatus>(parseJson(R"({"code":"running"})")); }},
        {"record from array", [] { fromJson<objects::MoveActionInfo>(parseJson("[1]")); }},
        {"negative id", [] { fromJson<objects::MoveActionInfo>(parseJson(R"({"id":-1})")); }},
        {"network status kind", [] { fromJson<system_resource::NetworkStatus>(parseJson(R"({"networkstatus":5})")); }},
        {"base errors as object", [] { fromJson<system_resource::BaseHealthInfo>(parseJson(R"({"baseError":{"a":1}})")); }},
        {"16-bit code", [] { fromJson<system_resource::BaseError>(parseJson(R"({"componentErrorCode":70000})")); }},
        {"tags of numbers", [] { fromJson<location_provider::PointPDF>(parseJson(R"({"tags":[1]})")); }},
        {"device id number", [] { fromJson<system_resource::DeviceInfo>(parseJson(R"({"deviceID":5})")); }},
    };
    for (const auto& c : runtimeError)
        EXPECT_THROW(c.read(), std::runtime_error) << c.name;
}

TEST(RecordConvertersTest, WideTimeStampsReadWhole)
{
    const objects::MoveActionInfo info =
        fromJson<objects::MoveActionInfo>(parseJson(R"({"timestamp":8589934597})"));
    EXPECT_EQ(8589934597LL, info.timestamp);
    EXPECT_EQ(5u, toJson(info)["timestamp"].asUInt());
}

} // namespace
