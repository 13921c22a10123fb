#include "command_fixture.h"

#include "support/json_text.h"

#include <kova/json/artifact_converters.h>
#include <kova/json/map_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/util/invoke_and_wait.h>

#include <future>

namespace {

using kova::core::Line;
using kova::core::Location;
using kova::core::Point;
using kova::robot_platforms::detail::TessaroTcpClient;
using kova::system::util::CompletionOf;
using kova::system::util::invokeAndWait;
using kova_test::FakeReply;
using kova_test::parseJson;
namespace ip = kova::features::impact_sensor;
namespace lp = kova::features::location_provider;
namespace mp = kova::features::motion_planner;
namespace objects = kova::robot_platforms::detail::objects;
namespace sr = kova::features::system_resource;

using ResultDecodingTest = kova_test::CommandFixture;

// Runs one operation through a blocking wait.
template <class T, class Call>
T run(Call call)
{
    return invokeAndWait<T>(10000, [&](CompletionOf<T> done) { call(done); });
}

// One result type: the command that the operation sends, the canned result and the check
// of what the caller receives.
struct DecodingRow
{
    std::string name;
    std::string command;
    Json::Value result;
    std::function<void(TessaroTcpClient&)> check;
};

TEST_F(ResultDecodingTest, EveryResultTypeDecodesFromACannedReply)
{
    const std::vector<Line> lines = {Line(Point(1, 2), Point(3, 4), 5), Line(Point(-1, 0), Point(0, -1), 6)};
    lp::BitmapMap bitmap = lp::BitmapMap::create();
    bitmap.setMapData(-1.0f, -2.0f, 3, 2, 0.25f, {0, 127, 255, 255, 0, 1}, 0);
    const kova::features::system_resource::LaserScan scan(
        std::vector<kova::core::LaserPoint>{kova::core::LaserPoint(1.5f, 0.25f, true)});

    const std::vector<DecodingRow> rows = {
        {"no result", "cancelaction", parseJson(R"({"code":0,"codestr":"done"})"),
         [](TessaroTcpClient& c) { run<void>([&](CompletionOf<void> done) { c.cancelAction(7, done); }); }},
        {"bool", "getmovementenable", parseJson(R"({"code":1,"codestr":"done"})"),
         [](TessaroTcpClient& c) { EXPECT_TRUE(run<bool>([&](CompletionOf<bool> d) { c.getMovementEnable(d); })); }},
        {"int", "getruntime", Json::Value(5.9),
         [](TessaroTcpClient& c) { EXPECT_EQ(5, run<int>([&](CompletionOf<int> d) { c.getRuntime(1, d); })); }},
        {"unsigned int", "heartbeat", Json::Value(4294967295u),
         [](TessaroTcpClient& c) {
             EXPECT_EQ(4294967295u, run<unsigned int>([&](CompletionOf<unsigned int> d) { c.startHeartBeat(10, d); }));
         }},
        {"float", "getsweeparea", Json::Value(2.5),
         [](TessaroTcpClient& c) { EXPECT_EQ(2.5f, run<float>([&](CompletionOf<float> d) { c.getSweepArea(d); })); }},
        {"string", "getactionreason", Json::Value("blocked"),
         [](TessaroTcpClient& c) {
             EXPECT_EQ("blocked", run<std::string>([&](CompletionOf<std::string> d) { c.getActionReason(1, d); }));
         }},
        {"Json::Value", "getstatistics", parseJson(R"([1,{"a":"b"}])"),
         [](TessaroTcpClient& c) {
             const Json::Value value = run<Json::Value>([&](CompletionOf<Json::Value> d) {
                 c.getStatistics(kova::features::statistics_provider::StatisticsOption(0), d);
             });
             EXPECT_EQ(parseJson(R"([1,{"a":"b"}])"), value);
         }},
        {"action status", "actionstatus", parseJson(R"({"code":2})"),
         [](TessaroTcpClient& c) {
             EXPECT_EQ(kova::core::ActionStatusFinished,
                       run<kova::core::ActionStatus>([&](CompletionOf<kova::core::ActionStatus> d) { c.getActionStatus(1, d); }));
         }},
        {"map", "getmapdata", kova::json::toJson<lp::Map>(bitmap),
         [&](TessaroTcpClient& c) {
             const lp::Map map = run<lp::Map>([&](CompletionOf<lp::Map> d) {
                 c.getMapData(lp::MapTypeBitmapMap, kova::core::Rectangle(), lp::MapKindExploreMap, d);
             });
             EXPECT_EQ(bitmap.getMapData(), lp::BitmapMap::fromMap(map).getMapData());
         }},
        {"rectangle", "getknownarea", parseJson(R"({"x":1,"y":2,"width":3,"height":4.5})"),
         [](TessaroTcpClient& c) {
             EXPECT_EQ(kova::core::Rectangle(1, 2, 3, 4.5f), run<kova::core::Rectangle>([&](CompletionOf<kova::core::Rectangle> d) {
                           c.getKnownArea(lp::MapTypeBitmapMap, lp::MapKindExploreMap, d);
                       }));
         }},
        {"location, z always 0", "getlocation", parseJson(R"({"x":1.5,"y":-2,"z":9})"),
         [](TessaroTcpClient& c) {
             EXPECT_EQ(Location(1.5, -2, 0), run<Location>([&](CompletionOf<Location> d) { c.getLocation(d); }));
         }},
        {"pose", "gethomepose", parseJson(R"({"x":1,"y":2,"z":3,"yaw":0.5,"pitch":0.25,"roll":-1})"),
         [](TessaroTcpClient& c) {
             const kova::core::Pose pose = run<kova::core::Pose>([&](CompletionOf<kova::core::Pose> d) { c.getHomePose(d); });
             EXPECT_EQ(Location(1, 2, 3), pose.location());
             EXPECT_EQ(kova::core::Rotation(0.5, 0.25, -1), pose.rotation());
         }},
        {"point PDF", "getauxlocation",
         parseJson(R"({"id":4,"location":{"x":1,"y":2},"circular_error_probability":0.5,"tags":["a"]})"),
         [](TessaroTcpClient& c) {
             const lp::PointPDF point = run<lp::PointPDF>([&](CompletionOf<lp::PointPDF> d) { c.getAuxLocation(d); });
             EXPECT_EQ(4u, point.id);
             EXPECT_EQ(Location(1, 2, 0), point.location);
             EXPECT_EQ(0.5f, point.circular_error_probability);
             EXPECT_EQ(std::vector<std::string>{"a"}, point.tags);
         }},
        {"aux localization status", "getauxlocalizationstatus",
         parseJson(R"({"source":3,"enableMapUpdate":true,"isSupported":true,"secondsSinceLastReport":12})"),
         [](TessaroTcpClient& c) {
             const lp::AuxLocalizationStatus status = run<lp::AuxLocalizationStatus>(
                 [&](CompletionOf<lp::AuxLocalizationStatus> d) { c.getAuxLocalizationStatus(lp::AuxLocalizationSource(3), d); });
             EXPECT_EQ(3, static_cast<int>(status.source));
             EXPECT_TRUE(status.enableMapUpdate);
             EXPECT_TRUE(status.isSupported);
             EXPECT_EQ(12, status.secondsSinceLastReport);
         }},
        {"path", "searchpath", parseJson(R"({"path_points":[[1,2],[3.5,4]]})"),
         [](TessaroTcpClient& c) {
             const mp::Path path = run<mp::Path>([&](CompletionOf<mp::Path> d) { c.searchPath(Location(), d); });
             EXPECT_EQ((std::vector<Location>{Location(1, 2, 0), Location(3.5, 4, 0)}), path.getPoints());
         }},
        {"move action", "moveby", parseJson(R"({"timestamp":100,"id":8,"action_name":"MoveAction","action_type":1})"),
         [](TessaroTcpClient& c) {
             const objects::MoveActionInfo action = run<objects::MoveActionInfo>(
                 [&](CompletionOf<objects::MoveActionInfo> d) { c.moveBy(kova::core::Direction(0), mp::MoveOptions(), d); });
             EXPECT_EQ(100, action.timestamp);
             EXPECT_EQ(8u, action.id);
             EXPECT_EQ("MoveAction", action.action_name);
             EXPECT_EQ(1, action.action_type);
         }},
        {"system resource", "getsystemresource",
         parseJson(R"({"battery_percentage":80,"board_temperature10":415,"is_charging":true,"dcin_connected":true,"on_dock":false})"),
         [](TessaroTcpClient& c) {
             const objects::SystemResourceInfo info =
                 run<objects::SystemResourceInfo>([&](CompletionOf<objects::SystemResourceInfo> d) { c.getSystemResource(d); });
             EXPECT_EQ(80, info.battery_percentage);
             EXPECT_EQ(41, info.board_temperature);
             EXPECT_TRUE(info.is_charging);
             EXPECT_TRUE(info.dcin_connected);
             EXPECT_FALSE(info.on_dock);
         }},
        {"power status", "getpowerstatus",
         parseJson(R"({"isDCConnected":true,"isCharging":true,"batteryPercentage":55})"),
         [](TessaroTcpClient& c) {
             const sr::PowerStatus status = run<sr::PowerStatus>([&](CompletionOf<sr::PowerStatus> d) { c.getPowerStatus(d); });
             EXPECT_TRUE(status.isDCConnected);
             EXPECT_TRUE(status.isCharging);
             EXPECT_EQ(55, status.batteryPercentage);
         }},
        {"version", "getvtmversion", parseJson(R"({"vtm_version":"1.2.3","timestamp":9})"),
         [](TessaroTcpClient& c) {
             const objects::TessaroVtmVersionInfo version =
                 run<objects::TessaroVtmVersionInfo>([&](CompletionOf<objects::TessaroVtmVersionInfo> d) { c.getVtmVersion(d); });
             EXPECT_EQ("1.2.3", version.vtm_version);
             EXPECT_EQ(9, version.timestamp);
         }},
        {"laser scan", "getlaserscan", kova::json::toJson(scan),
         [](TessaroTcpClient& c) {
             const sr::LaserScan read = run<sr::LaserScan>([&](CompletionOf<sr::LaserScan> d) { c.getLaserScan(d); });
             ASSERT_EQ(1u, read.getLaserPoints().size());
             EXPECT_EQ(1.5f, read.getLaserPoints()[0].distance());
         }},
        {"device info", "getdeviceinfo", parseJson(R"({"deviceID":"D1","modelId":3,"softwareVersion":"2.0"})"),
         [](TessaroTcpClient& c) {
             const sr::DeviceInfo info = run<sr::DeviceInfo>([&](CompletionOf<sr::DeviceInfo> d) { c.getDeviceInfo(d); });
             EXPECT_EQ("D1", info.deviceID());
             EXPECT_EQ(3, info.modelId());
             EXPECT_EQ("2.0", info.softwareVersion());
         }},
        {"health", "getrobothealth", parseJson(R"({"hasError":true,"baseError":[{"id":4,"message":"bumper"}]})"),
         [](TessaroTcpClient& c) {
             const sr::BaseHealthInfo health = run<sr::BaseHealthInfo>([&](CompletionOf<sr::BaseHealthInfo> d) { c.getRobotHealth(d); });
             EXPECT_TRUE(health.hasError);
             ASSERT_EQ(1u, health.baseError.size());
             EXPECT_EQ("bumper", health.baseError[0].message);
         }},
        {"network status", "getnetworkstatus", parseJson(R"({"networkstatus":{"ip":"10.0.0.2"}})"),
         [](TessaroTcpClient& c) {
             const sr::NetworkStatus status = run<sr::NetworkStatus>([&](CompletionOf<sr::NetworkStatus> d) { c.getNetworkStatus(d); });
             EXPECT_EQ((std::map<std::string, std::string>{{"ip", "10.0.0.2"}}), status.status);
         }},
        {"lines", "getwalls", [&] { Json::Value r; r["lines"] = kova::json::toJson(lines); return r; }(),
         [&](TessaroTcpClient& c) {
             EXPECT_EQ(lines, run<std::vector<Line>>([&](CompletionOf<std::vector<Line>> d) {
                           c.getLines(kova::features::artifact_provider::ArtifactUsageVirtualWall, d);
                       }));
         }},
        {"sensors", "getsensors", parseJson(R"([{"id":1,"type":0},{"id":2,"type":1,"refreshFreq":10}])"),
         [](TessaroTcpClient& c) {
             const std::vector<ip::ImpactSensorInfo> sensors =
                 run<std::vector<ip::ImpactSensorInfo>>([&](CompletionOf<std::vector<ip::ImpactSensorInfo>> d) { c.getSensors(d); });
             ASSERT_EQ(2u, sensors.size());
             EXPECT_EQ(2, sensors[1].id);
             EXPECT_EQ(10.0f, sensors[1].refreshFreq);
         }},
        {"sensor values by id", "getsensorvalues", parseJson(R"({"3":{"time":5,"value":0.5},"x":{"time":1}})"),
         [](TessaroTcpClient& c) {
             const std::map<int, ip::ImpactSensorValue> values = run<std::map<int, ip::ImpactSensorValue>>(
                 [&](CompletionOf<std::map<int, ip::ImpactSensorValue>> d) { c.getSensorValues(d); });
             ASSERT_EQ(1u, values.size());
             EXPECT_EQ(5u, values.at(3).time);
             EXPECT_EQ(0.5f, values.at(3).value);
         }},
        {"sensor value list", "getsensorvaluesbyid", parseJson(R"([{"time":5,"value":0.5},{"time":6,"value":1}])"),
         [](TessaroTcpClient& c) {
             const std::vector<ip::ImpactSensorValue> values = run<std::vector<ip::ImpactSensorValue>>(
                 [&](CompletionOf<std::vector<ip::ImpactSensorValue>> d) { c.getSensorValues(std::vector<int>{3, 4}, d); });
             ASSERT_EQ(2u, values.size());
             EXPECT_EQ(6u, values[1].time);
         }},
        {"sensor value", "getsensorvalue", parseJson(R"({"time":7,"value":-0.25})"),
         [](TessaroTcpClient& c) {
             const ip::ImpactSensorValue value =
                 run<ip::ImpactSensorValue>([&](CompletionOf<ip::ImpactSensorValue> d) { c.getSensorValue(3, d); });
             EXPECT_EQ(7u, value.time);
             EXPECT_EQ(-0.25f, value.value);
         }},
        {"firmware info", "getfirmwareinfo", parseJson(R"({"current_version":"1","new_version":"2"})"),
         [](TessaroTcpClient& c) {
             const objects::UpdateInfo info = run<objects::UpdateInfo>([&](CompletionOf<objects::UpdateInfo> d) { c.getFirmwareInfo(d); });
             EXPECT_EQ("1", info.current_version);
             EXPECT_EQ("2", info.new_version);
         }},
        {"firmware progress", "getfirmwareprogress",
         parseJson(R"({"current_step":2,"total_steps":5,"current_step_name":"flash","current_step_progess":40,"status":1})"),
         [](TessaroTcpClient& c) {
             const objects::UpdateProgress progress =
                 run<objects::UpdateProgress>([&](CompletionOf<objects::UpdateProgress> d) { c.getFirmwareProgress(d); });
             EXPECT_EQ(2, progress.current_step);
             EXPECT_EQ(5u, progress.total_steps);
             EXPECT_EQ("flash", progress.current_step_name);
             EXPECT_EQ(40u, progress.current_step_progess);
         }},
    };
    for (const DecodingRow& row : rows) {
        SCOPED_TRACE(row.name);
        fake.answer(row.command, FakeReply::result(row.result));
        row.check(*client);
    }
}

TEST_F(ResultDecodingTest, ControllerRefusalAndUndecodableResultReachTheCaller)
{
    fake.answer("setpose", FakeReply::result(parseJson(R"({"code":0,"codestr":"invalid_arguments"})")));
    EXPECT_THROW(run<bool>([&](CompletionOf<bool> d) { client->setPose(kova::core::Pose(), d); }),
                 kova::robot_platforms::InvalidArgumentsException);

    fake.answer("getlocalization", FakeReply::result(parseJson(R"({"code":0,"codestr":"done"})")));
    EXPECT_FALSE(run<bool>([&](CompletionOf<bool> d) { client->getLocalization(d); }));

    boost::system::error_code code;
    std::string value = "untouched";
    fake.answer("getsystemparameter", FakeReply::result(Json::Value(12)));
    std::promise<void> done;
    client->getSystemParameter("volume", [&](const boost::system::error_code& ec, std::string result) {
        code = ec;
        value = result;
        done.set_value();
    });
    ASSERT_EQ(std::future_status::ready, done.get_future().wait_for(std::chrono::seconds(10)));
    EXPECT_EQ(boost::system::error_code(22, boost::system::generic_category()), code);
    EXPECT_EQ("", value);
}

} // namespace
