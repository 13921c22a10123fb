/*
 * Pins the request that each client operation puts on the wire: method, target and body. Most
 * tests hand a table of rows to expectGoldenRequests, where a row holds a label, the call to make,
 * and the three expected parts. The constants at the top pair a value with its JSON text, so
 * several rows can share them. Uploads and long point lists are checked by hand, because their
 * bodies are built or compared differently. The last two tests cover the opposite case, operations
 * that must not send anything: refused ones, bad arguments, and calls made before connect or after
 * disconnect.
 */
#include "request_golden.h"

#include <kova/features/location_provider/bitmap_map.h>
#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include "support/json_text.h"

#include <boost/asio/error.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace tessaro = kova::robot_platforms::tessaro;
using namespace kova::features::location_provider;
using namespace kova::features::system_resource;
using kova::core::Line;
using kova::core::Location;
using kova::core::Point;
using kova::core::Pose;
using kova::core::Rectangle;
using kova::core::Rotation;
using kova::features::motion_planner::MoveOptions;
using kova::features::motion_planner::RecoverLocalizationOptions;
using kova::robot_platforms::UnauthorizedRequestException;
using kova::robot_platforms::detail::objects::ScheduledTask;
using kova_agent_test::AgentClientFixture;
using kova_agent_test::CompletionCounter;
using kova_agent_test::GoldenRow;
using kova_agent_test::expectGoldenRequests;
using kova_agent_test::TessaroHttpsClient;
using Client = TessaroHttpsClient;
using C = CompletionCounter;
using MoveActionInfo = kova::robot_platforms::detail::objects::MoveActionInfo;

// Short names for the two usages; the usage decides whether a line operation goes to a wall path
// or a track path.
const kova::features::artifact_provider::ArtifactUsage kWalls = kova::features::artifact_provider::ArtifactUsageVirtualWall;
const kova::features::artifact_provider::ArtifactUsage kTracks = kova::features::artifact_provider::ArtifactUsageVirtualTrack;

// All six numbers differ, so two swapped fields cannot cancel out, and each is an exact binary
// fraction, so no rounding noise enters the text.
const Pose kPose(Location(1.5, -2.25, 9), Rotation(0.5, 0.25, -0.125));
// Must be changed together with kPose. Members are in alphabetical order, which is how JsonCpp
// orders an object. The rotation arguments map to yaw 0.5, pitch 0.25 and roll -0.125.
const char kPoseText[] = R"({"pitch":0.25,"roll":-0.125,"x":1.5,"y":-2.25,"yaw":0.5,"z":9.0})";
// Start point, end point, then id 3. The coordinates are exact as floats, so they print without
// extra digits.
const Line kLine(Point(1.5f, 2.5f), Point(-0.5f, 4.0f), 3);
const char kLineText[] = R"({"endp":{"x":-0.5,"y":4.0},"id":3,"startp":{"x":1.5,"y":2.5}})";

// Leaves the speed ratio unset, and then no speed_ratio member is sent.
MoveOptions options(int flags)
{
    MoveOptions result;
    result.flags = flags;
    return result;
}

// Setting a ratio also makes moveTo use its longer body form, whatever the flags are.
MoveOptions withSpeed(int flags, double ratio)
{
    MoveOptions result = options(flags);
    result.speed_ratio = ratio;
    return result;
}

// A task with every field that goes out filled in; just the id varies. The hour has a single digit
// so that its padding in the date text is tested.
ScheduledTask sampleTask(int id)
{
    ScheduledTask task;
    task.id = id;
    task.year = 2026;
    task.month = 12;
    task.day = 31;
    task.hour = 8;
    task.minute = 30;
    task.maxWorkMinute = 90;
    task.enabled = true;
    task.repeat = 1;
    task.task = "sweep";
    return task;
}

// The first point has a z of 7 that appears nowhere in the text below: moveTo sends x and y alone.
const std::vector<Location> kTwoPoints{Location(1.5, 2.5, 7), Location(-0.25, 0, 0)};
const char kTwoPointsText[] = "[[1.5,2.5],[-0.25,0.0]]";

// Adds nothing of its own: the base supplies the agent, the connected client and the completion
// counter. Protected inheritance is enough, as TEST_F bodies belong to derived classes and may
// still pass *this as the base.
class AgentRequestsTest : public ::testing::Test, protected AgentClientFixture
{
};

// Covers the map and pose operations. The kinds go out as numbers: explore 0, sweep 10, points 20.
// clearMap and getUpdate send the bare kind as their whole body, while setUpdate wraps it in an
// object next to the new value.
TEST_F(AgentRequestsTest, LocationAndMaps)
{
    // The arguments are x, y, width and height, as the expected body of the first row shows.
    const Rectangle area(1.5f, 2.5f, 4.0f, 0.5f);
    // The second row passes a rectangle of width 1e-7 and height 0. It counts as empty, and the
    // area member is then left out of the body instead of being sent with tiny numbers. Rows for
    // operations without arguments expect an empty body, not null or an empty object. Reads that
    // do take arguments carry them as JSON in the body of a GET, not in the query.
    expectGoldenRequests(*this, {
        {"getMapData with an area", [&](Client& c, C& d) { c.getMapData(MapTypeBitmapMap, area, MapKindSweepMap, d.of<Map>()); },
         "GET", "/tessaro/locationprovider/map",
         R"({"area":{"height":0.5,"width":4.0,"x":1.5,"y":2.5},"kind":10,"partially":false,"type":0})"},
        {"getMapData, empty area", [](Client& c, C& d) { c.getMapData(MapTypePointsMap, Rectangle(1, 1, 1e-7f, 0), MapKindPointsMap, d.of<Map>()); },
         "GET", "/tessaro/locationprovider/map", R"({"kind":20,"partially":false,"type":1})"},
        {"getKnownArea", [](Client& c, C& d) { c.getKnownArea(MapTypeBitmapMap, MapKindExploreMap, d.of<Rectangle>()); },
         "GET", "/tessaro/locationprovider/knownarea", R"({"kind":0,"partially":false,"type":0})"},
        {"clearMap", [](Client& c, C& d) { c.clearMap(MapKindSweepMap, d.of<bool>()); },
         "DELETE", "/tessaro/locationprovider/map", "10"},
        {"getLocation", [](Client& c, C& d) { c.getLocation(d.of<Location>()); }, "GET", "/tessaro/locationprovider/location", ""},
        {"getPose", [](Client& c, C& d) { c.getPose(d.of<Pose>()); }, "GET", "/tessaro/locationprovider/pose", ""},
        {"setPose", [](Client& c, C& d) { c.setPose(kPose, d.of<bool>()); }, "POST", "/tessaro/locationprovider/pose", kPoseText},
        {"getLocalization", [](Client& c, C& d) { c.getLocalization(d.of<bool>()); },
         "GET", "/tessaro/locationprovider/maplocalization", ""},
        {"setLocalization false", [](Client& c, C& d) { c.setLocalization(false, d.of<bool>()); },
         "PUT", "/tessaro/locationprovider/maplocalization", "false"},
        {"getUpdate", [](Client& c, C& d) { c.getUpdate(MapKindSweepMap, d.of<bool>()); },
         "GET", "/tessaro/locationprovider/mapupdate", "10"},
        {"setUpdate", [](Client& c, C& d) { c.setUpdate(true, MapKindSweepMap, d.of<bool>()); },
         "PUT", "/tessaro/locationprovider/mapupdate", R"({"kind":10,"value":true})"},
        {"getLocalizationQuality", [](Client& c, C& d) { c.getLocalizationQuality(d.of<int>()); },
         "GET", "/tessaro/locationprovider/localizationquality", ""},
        {"getAuxLocation", [](Client& c, C& d) { c.getAuxLocation(d.of<PointPDF>()); },
         "GET", "/tessaro/locationprovider/auxlocation", ""},
        {"getHomePose", [](Client& c, C& d) { c.getHomePose(d.of<Pose>()); }, "GET", "/tessaro/locationprovider/homepose", ""},
        {"setHomePose", [](Client& c, C& d) { c.setHomePose(kPose, d.of<bool>()); },
         "PUT", "/tessaro/locationprovider/sethomepose", kPoseText},
        {"getAuxLocalizationStatus", [](Client& c, C& d) { c.getAuxLocalizationStatus(static_cast<AuxLocalizationSource>(2), d.of<AuxLocalizationStatus>()); },
         "GET", "/tessaro/locationprovider/aux_localization_status", R"({"source":2})"},
    });
}

// The uploads carry the map: the stream form for setMapData, the JSON form for setMapAndPose.
TEST_F(AgentRequestsTest, MapUploads)
{
    BitmapMap map = BitmapMap::create();
    // Six cells fill the 3 by 2 map. They include 0 and 255, so a body cut at a zero byte or
    // altered by sign handling would differ.
    map.setMapData(-1.25f, 3.5f, 3, 2, 0.05f, {0, 127, 255, 255, 0, 1}, 0);
    // Both uploads are started before either is awaited, so the agent may receive them in either
    // order.
    client->setMapData(map, MapTypeBitmapMap, MapKindSweepMap, true, completions.of<bool>());
    client->setMapAndPose(kPose, map, MapTypeBitmapMap, MapKindExploreMap, false, completions.of<bool>());
    ASSERT_TRUE(completions.waitFor(2));
    // One copy is taken, and the references below point into it, so it has to stay alive and
    // unchanged to the end of the test.
    const std::vector<kova_test::AgentRequest> requests = agent.requests();
    ASSERT_EQ(2u, requests.size());

    // The map part is produced by the library's own serializer. The test therefore fixes the
    // header and the fact that the map follows it, not the map format itself.
    std::vector<std::uint8_t> mapForm;
    kova::system::serialization::BufferStreamAdaptor stream(mapForm);
    Map(map).writeToStream(stream);
    // Ten bytes: two flags, then two 32-bit numbers with the low byte first, type 0 and kind 10.
    // The braces build the string byte by byte; a plain literal would end at its first zero.
    std::string expected{1, 1, 0, 0, 0, 0, 10, 0, 0, 0}; // has a map, partially, bitmap type, sweep kind
    expected.append(mapForm.begin(), mapForm.end());
    // Picks the upload by its target, since arrival order is not fixed.
    const kova_test::AgentRequest& upload = requests[0].target == "/tessaro/locationprovider/map" ? requests[0] : requests[1];
    // Comparing addresses selects whichever of the two entries the line above did not take.
    const kova_test::AgentRequest& withPose = &upload == &requests[0] ? requests[1] : requests[0];
    EXPECT_EQ("POST", upload.method);
    // Compares the full length too, so trailing or missing bytes fail.
    EXPECT_EQ(expected, upload.body);

    EXPECT_EQ("POST", withPose.method);
    EXPECT_EQ("/tessaro/locationprovider/mapandpose", withPose.target);
    const Json::Value body = kova_test::parseJson(withPose.body);
    // Asserted before indexing, because the checks below make sense just for an array of two: the
    // map first, the pose second.
    ASSERT_TRUE(body.isArray());
    ASSERT_EQ(2u, body.size());
    // Explore kind and partially false, the opposite of the other upload, so a value mixed up
    // between the two calls would be noticed.
    EXPECT_EQ(0, body[0]["kind"].asInt());
    EXPECT_FALSE(body[0]["partially"].asBool());
    EXPECT_TRUE(body[0]["map"].isObject());
    // Compared as parsed values, so spacing and number formatting do not matter.
    EXPECT_EQ(kova_test::parseJson(kPoseText), body[1]);
}

// Covers actions and movement. Operations on a running action name it by an id in the body;
// 4294967295 is the largest 32-bit unsigned value and must not turn into -1. Single points and
// rotations are reduced: sweepSpot and searchPath drop z, and the two rotate calls send the yaw
// alone, as angle.
TEST_F(AgentRequestsTest, ActionsAndMotion)
{
    const Rectangle area(1.5f, 2.5f, 4.0f, 0.5f);
    // Shared by both recoverLocalization rows and kept beside the rectangle it describes; change
    // the two together.
    const char areaText[] = R"({"height":0.5,"width":4.0,"x":1.5,"y":2.5})";
    RecoverLocalizationOptions limited;
    // With a limit, options is an object holding max_recover_time; with default options it is sent
    // as null, not as an empty object.
    limited.max_recover_time = 30;
    // moveTo has two body forms. Flags 0 to 3 without a speed ratio use the short one: bit 0
    // becomes appending, bit 1 becomes ismilestone, and the yaw is dropped. Any higher bit in
    // these rows, or a speed ratio, switches to options with flag names plus the yaw: 5 is 1 + 4
    // and gives appending and no_smooth, 0x40 gives return_unreachable_directly. An empty point
    // list is sent as null. moveBy and the rotate calls use the options form even for flags 0,
    // with an empty flags array.
    expectGoldenRequests(*this, {
        {"getActionStage", [](Client& c, C& d) { c.getActionStage(7, d.of<std::string>()); }, "GET", "/tessaro/sweep/stage", R"({"id":7})"},
        {"getRemainingPath", [](Client& c, C& d) { c.getRemainingPath(4294967295u, d.of<kova::features::motion_planner::Path>()); },
         "GET", "/tessaro/action/remainingpath", R"({"id":4294967295})"},
        {"getRemainingMilestones", [](Client& c, C& d) { c.getRemainingMilestones(7, d.of<kova::features::motion_planner::Path>()); },
         "GET", "/tessaro/action/remainingmilestones", R"({"id":7})"},
        {"getActionReason", [](Client& c, C& d) { c.getActionReason(7, d.of<std::string>()); }, "GET", "/tessaro/action/reason", R"({"id":7})"},
        {"getRuntime", [](Client& c, C& d) { c.getRuntime(7, d.of<int>()); }, "GET", "/tessaro/action/runtime", R"({"id":7})"},
        {"getSweepTimeById", [](Client& c, C& d) { c.getSweepTimeById(7, d.of<int>()); }, "GET", "/tessaro/action/sweeptimebyid", R"({"id":7})"},
        {"getSweepAreaById", [](Client& c, C& d) { c.getSweepAreaById(7, d.of<float>()); }, "GET", "/tessaro/action/sweepareabyid", R"({"id":7})"},
        {"sweepSpot", [](Client& c, C& d) { c.sweepSpot(Location(1.5, -2.25, 3), d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/sweepspot", R"({"point":{"x":1.5,"y":-2.25}})"},
        {"moveTo flags 0", [](Client& c, C& d) { c.moveTo(kTwoPoints, options(0), 1.5f, d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/movetoaction", std::string(R"({"appending":false,"ismilestone":false,"points":)") + kTwoPointsText + "}"},
        {"moveTo flags 1", [](Client& c, C& d) { c.moveTo(kTwoPoints, options(1), 1.5f, d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/movetoaction", std::string(R"({"appending":true,"ismilestone":false,"points":)") + kTwoPointsText + "}"},
        {"moveTo flags 2", [](Client& c, C& d) { c.moveTo(kTwoPoints, options(2), 1.5f, d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/movetoaction", std::string(R"({"appending":false,"ismilestone":true,"points":)") + kTwoPointsText + "}"},
        {"moveTo flags 3, no points", [](Client& c, C& d) { c.moveTo({}, options(3), 1.5f, d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/movetoaction", R"({"appending":true,"ismilestone":true,"points":null})"},
        {"moveTo flag bit 2", [](Client& c, C& d) { c.moveTo(kTwoPoints, options(5), 1.5f, d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/movetoaction",
         std::string(R"({"options":{"flags":["appending","no_smooth"]},"points":)") + kTwoPointsText + R"(,"yaw":1.5})"},
        {"moveTo high bit", [](Client& c, C& d) { c.moveTo(kTwoPoints, options(0x40), -0.5f, d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/movetoaction",
         std::string(R"({"options":{"flags":["return_unreachable_directly"]},"points":)") + kTwoPointsText + R"(,"yaw":-0.5})"},
        {"moveTo speed ratio", [](Client& c, C& d) { c.moveTo(kTwoPoints, withSpeed(2, 0.75), 1.5f, d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/movetoaction",
         std::string(R"({"options":{"flags":["milestone"],"speed_ratio":0.75},"points":)") + kTwoPointsText + R"(,"yaw":1.5})"},
        {"moveBy direction", [](Client& c, C& d) { c.moveBy(kova::core::Direction(2), options(0), d.of<MoveActionInfo>()); },
         "PUT", "/tessaro/motionplanner/movebyaction", R"({"direction":2,"options":{"flags":[]}})"},
        {"moveBy theta", [](Client& c, C& d) { c.moveBy(0.5f, withSpeed(0x10, 0.5), d.of<MoveActionInfo>()); },
         "PUT", "/tessaro/motionplanner/movebyaction", R"({"options":{"flags":["precise"],"speed_ratio":0.5},"theta":0.5})"},
        {"rotateTo", [](Client& c, C& d) { c.rotateTo(Rotation(1.5, 0.25, 0.5), options(0), d.of<MoveActionInfo>()); },
         "PUT", "/tessaro/motionplanner/rotatetoaction", R"({"angle":1.5,"options":{"flags":[]}})"},
        {"rotate", [](Client& c, C& d) { c.rotate(Rotation(-1.5, 0.25, 0.5), options(0x20), d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/rotateaction", R"({"angle":-1.5,"options":{"flags":["with_yaw"]}})"},
        {"recoverLocalization, no limit", [&](Client& c, C& d) { c.recoverLocalization(area, RecoverLocalizationOptions(), d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/localizationrecoveryaction", std::string(R"({"area":)") + areaText + R"(,"options":null})"},
        {"recoverLocalization, limited", [&](Client& c, C& d) { c.recoverLocalization(area, limited, d.of<MoveActionInfo>()); },
         "POST", "/tessaro/motionplanner/localizationrecoveryaction",
         std::string(R"({"area":)") + areaText + R"(,"options":{"max_recover_time":30}})"},
        {"cancelAction", [](Client& c, C& d) { c.cancelAction(7, d.none()); }, "PUT", "/tessaro/action/cancellation", R"({"id":7})"},
        {"getActionStatus", [](Client& c, C& d) { c.getActionStatus(7, d.of<kova::core::ActionStatus>()); },
         "GET", "/tessaro/action/status", R"({"id":7})"},
        {"getCurrentAction", [](Client& c, C& d) { c.getCurrentAction(d.of<MoveActionInfo>()); }, "GET", "/tessaro/motionplanner/currentaction", ""},
        {"searchPath", [](Client& c, C& d) { c.searchPath(Location(1.5, 2.5, 3), d.of<kova::features::motion_planner::Path>()); },
         "GET", "/tessaro/motionplanner/path", R"({"x":1.5,"y":2.5})"},
        {"setMovementEnable", [](Client& c, C& d) { c.setMovementEnable(true, d.of<bool>()); },
         "GET", "/tessaro/motionplanner/setmovementenable", "true"},
        {"getMovementEnable", [](Client& c, C& d) { c.getMovementEnable(d.of<bool>()); }, "GET", "/tessaro/motionplanner/getmovementenable", ""},
        {"pauseAction", [](Client& c, C& d) { c.pauseAction(7, d.none()); }, "PUT", "/tessaro/action/pause", R"({"id":7})"},
        {"resumeAction", [](Client& c, C& d) { c.resumeAction(7, d.none()); }, "PUT", "/tessaro/action/resumption", R"({"id":7})"},
        {"startSweep", [](Client& c, C& d) { c.startSweep(d.of<MoveActionInfo>()); }, "POST", "/tessaro/motionplanner/sweepaction", ""},
        {"goHome", [](Client& c, C& d) { c.goHome(d.of<MoveActionInfo>()); }, "PUT", "/tessaro/motionplanner/gohomeaction", ""},
        {"getRobotTrack", [](Client& c, C& d) { c.getRobotTrack(25, d.of<kova::features::motion_planner::Path>()); },
         "GET", "/tessaro/action/robottrack", R"({"count":25})"},
        {"getSweepArea", [](Client& c, C& d) { c.getSweepArea(d.of<float>()); }, "GET", "/tessaro/motionplanner/getsweeparea", ""},
    });
}

// At most 2000 points go out, each coordinate rounded to hundredths.
TEST_F(AgentRequestsTest, MoveToSendsTheFirst2000PointsRounded)
{
    // One point over the limit. The coordinates tell rounding from truncation: 2.496 becomes 2.5
    // and -0.7451 becomes -0.75, where cutting off digits would give 2.49 and -0.74.
    std::vector<Location> points(2001, Location(2.496, -0.7451, 1));
    // The last point is made different, so the check also shows that the surplus is dropped from
    // the end and not from the front.
    points.back() = Location(100, 100, 0);
    client->moveTo(points, options(0), 0, completions.of<MoveActionInfo>());
    ASSERT_TRUE(completions.waitFor(1));
    ASSERT_EQ(1u, agent.requests().size());
    // Held by value, so it does not depend on the parsed document staying alive.
    const Json::Value sent = kova_test::parseJson(agent.requests()[0].body)["points"];
    // Asserted first: the loop below would pass without checking anything on an empty array.
    ASSERT_EQ(2000u, sent.size());
    for (const Json::Value& point : sent)
        ASSERT_EQ(kova_test::parseJson("[2.5,-0.75]"), point);
}

// Covers the system resource operations, where most reads have a path of their own and no body, so
// a row mainly guards the spelling of its path.
TEST_F(AgentRequestsTest, SystemResource)
{
    // The rows with arguments hold the edge cases. An empty parameter value is still sent, as an
    // empty string. configNetwork sends null when there are no options, and otherwise its options
    // in key order, password before ssid, although the call lists them the other way round.
    // clearRobotHealth sends the bare number 12, while restartModule wraps its mode in an object.
    // updateRobotConfig places the given JSON unchanged under custom_config.
    expectGoldenRequests(*this, {
        {"getBatteryPercentage", [](Client& c, C& d) { c.getBatteryPercentage(d.of<int>()); }, "GET", "/tessaro/systemresource/batterypercentage", ""},
        {"getBatteryIsCharging", [](Client& c, C& d) { c.getBatteryIsCharging(d.of<bool>()); }, "GET", "/tessaro/systemresource/charging", ""},
        {"getDCIsConnected", [](Client& c, C& d) { c.getDCIsConnected(d.of<bool>()); }, "GET", "/tessaro/systemresource/dc", ""},
        {"getPowerStatus", [](Client& c, C& d) { c.getPowerStatus(d.of<PowerStatus>()); }, "GET", "/tessaro/systemresource/powerstatus", ""},
        {"wakeUp", [](Client& c, C& d) { c.wakeUp(d.none()); }, "POST", "/tessaro/systemresource/wakeup", ""},
        {"getBoardTemperature", [](Client& c, C& d) { c.getBoardTemperature(d.of<int>()); }, "GET", "/tessaro/systemresource/boardtemperature", ""},
        {"getVtmVersion", [](Client& c, C& d) { c.getVtmVersion(d.of<kova::robot_platforms::detail::objects::TessaroVtmVersionInfo>()); },
         "GET", "/tessaro/systemresource/vtmversion", ""},
        {"getLaserScan", [](Client& c, C& d) { c.getLaserScan(d.of<LaserScan>()); }, "GET", "/tessaro/systemresource/laserscan", ""},
        {"getDeviceInfo", [](Client& c, C& d) { c.getDeviceInfo(d.of<DeviceInfo>()); }, "GET", "/tessaro/systemresource/deviceinfo", ""},
        {"restartModule", [](Client& c, C& d) { c.restartModule(static_cast<RestartMode>(2), d.of<bool>()); },
         "POST", "/tessaro/systemresource/restartmodule", R"({"restartMode":2})"},
        {"setSystemParameter", [](Client& c, C& d) { c.setSystemParameter("speed", "", d.of<bool>()); },
         "POST", "/tessaro/systemresource/systemparameter", R"({"param":"speed","value":""})"},
        {"getSystemParameter", [](Client& c, C& d) { c.getSystemParameter("speed", d.of<std::string>()); },
         "GET", "/tessaro/systemresource/systemparameter", R"({"param":"speed"})"},
        {"getRobotHealth", [](Client& c, C& d) { c.getRobotHealth(d.of<BaseHealthInfo>()); }, "GET", "/tessaro/systemresource/getrobothealth", ""},
        {"clearRobotHealth", [](Client& c, C& d) { c.clearRobotHealth(12, d.none()); }, "POST", "/tessaro/systemresource/clearrobothealth", "12"},
        {"configNetwork, no options", [](Client& c, C& d) { c.configNetwork(static_cast<NetworkMode>(1), {}, d.of<bool>()); },
         "POST", "/tessaro/systemresource/confignetwork", R"({"networkmode":1,"option":null})"},
        {"configNetwork", [](Client& c, C& d) { c.configNetwork(static_cast<NetworkMode>(1), {{"ssid", "home"}, {"password", "x"}}, d.of<bool>()); },
         "POST", "/tessaro/systemresource/confignetwork", R"({"networkmode":1,"option":{"password":"x","ssid":"home"}})"},
        {"getNetworkStatus", [](Client& c, C& d) { c.getNetworkStatus(d.of<NetworkStatus>()); }, "GET", "/tessaro/systemresource/getnetworkstatus", ""},
        {"getBinaryConfig", [](Client& c, C& d) { c.getBinaryConfig(d.of<std::string>()); }, "GET", "/tessaro/systemresource/getbinaryconfig", ""},
        {"getRobotConfig", [](Client& c, C& d) { c.getRobotConfig(d.of<std::string>()); }, "GET", "/tessaro/systemresource/getrobotconfig", ""},
        {"updateRobotConfig", [](Client& c, C& d) { c.updateRobotConfig(kova_test::parseJson(R"({"a":[1]})"), d.of<bool>()); },
         "POST", "/tessaro/systemresource/updaterobotconfig", R"({"custom_config":{"a":[1]}})"},
        {"voiceRespond", [](Client& c, C& d) { c.voiceRespond(d.none()); }, "GET", "/tessaro/systemresource/voicerespond", ""},
    });
}

// Covers virtual walls and tracks. The usage argument never appears in a body; it is expressed by
// the path alone.
TEST_F(AgentRequestsTest, Artifacts)
{
    // The same line twice, with the same id: both copies must go out, as the client does not merge
    // duplicates.
    const std::string twoLines = std::string("[") + kLineText + "," + kLineText + "]";
    // Operations on one line use the singular path, wall or track, and those on a set use the
    // plural. The move operations put move in front of the same word. Adding or moving an empty
    // list still makes a request, but with an empty body and not an empty array. Removal by id
    // sends the bare number, and the top id again guards against a signed conversion.
    expectGoldenRequests(*this, {
        {"getLines walls", [](Client& c, C& d) { c.getLines(kWalls, d.of<std::vector<Line>>()); }, "GET", "/tessaro/artifactprovider/walls", ""},
        {"getLines tracks", [](Client& c, C& d) { c.getLines(kTracks, d.of<std::vector<Line>>()); }, "GET", "/tessaro/artifactprovider/tracks", ""},
        {"addLine track", [](Client& c, C& d) { c.addLine(kTracks, kLine, d.of<bool>()); }, "PUT", "/tessaro/artifactprovider/track", kLineText},
        {"addLines walls", [](Client& c, C& d) { c.addLines(kWalls, {kLine, kLine}, d.of<bool>()); }, "PUT", "/tessaro/artifactprovider/walls", twoLines},
        {"addLines, none", [](Client& c, C& d) { c.addLines(kWalls, {}, d.of<bool>()); }, "PUT", "/tessaro/artifactprovider/walls", ""},
        {"removeLineById", [](Client& c, C& d) { c.removeLineById(kWalls, 7, d.of<bool>()); }, "DELETE", "/tessaro/artifactprovider/wall", "7"},
        {"removeLineById, top id", [](Client& c, C& d) { c.removeLineById(kTracks, 4294967295u, d.of<bool>()); },
         "DELETE", "/tessaro/artifactprovider/track", "4294967295"},
        {"clearLines", [](Client& c, C& d) { c.clearLines(kTracks, d.of<bool>()); }, "DELETE", "/tessaro/artifactprovider/tracks", ""},
        {"moveLine", [](Client& c, C& d) { c.moveLine(kWalls, kLine, d.of<bool>()); }, "PUT", "/tessaro/artifactprovider/movewall", kLineText},
        {"moveLines", [](Client& c, C& d) { c.moveLines(kWalls, {kLine, kLine}, d.of<bool>()); }, "PUT", "/tessaro/artifactprovider/movewalls", twoLines},
        {"moveLines, none", [](Client& c, C& d) { c.moveLines(kTracks, {}, d.of<bool>()); }, "PUT", "/tessaro/artifactprovider/movetracks", ""},
    });
}

// Covers impact sensors and published sensor data.
TEST_F(AgentRequestsTest, Sensors)
{
    using namespace kova::features::impact_sensor;
    // The two getSensorValues overloads share a path and differ in the body: without an id list it
    // is empty, while an empty list gives an empty sensors array. publishSensorData appends its
    // topic to the path and keeps the slashes, but escapes characters that would end the path:
    // a?b=1#c becomes a%3Fb%3D1%23c. Unescaped, the question mark would start a query and the hash
    // a fragment. Null data is sent as null and not left out.
    expectGoldenRequests(*this, {
        {"getSensors", [](Client& c, C& d) { c.getSensors(d.of<std::vector<ImpactSensorInfo>>()); }, "GET", "/tessaro/impactsensor/sensors", ""},
        {"getSensorValues", [](Client& c, C& d) { c.getSensorValues(d.of<std::map<int, ImpactSensorValue>>()); },
         "GET", "/tessaro/impactsensor/sensorvalues", ""},
        {"getSensorValues, no ids", [](Client& c, C& d) { c.getSensorValues({}, d.of<std::vector<ImpactSensorValue>>()); },
         "GET", "/tessaro/impactsensor/sensorvalues", R"({"sensors":[]})"},
        {"getSensorValues by id", [](Client& c, C& d) { c.getSensorValues({1, -3}, d.of<std::vector<ImpactSensorValue>>()); },
         "GET", "/tessaro/impactsensor/sensorvalues", R"({"sensors":[1,-3]})"},
        {"getSensorValue", [](Client& c, C& d) { c.getSensorValue(4, d.of<ImpactSensorValue>()); },
         "GET", "/tessaro/impactsensor/sensorvalue", R"({"sensorId":4})"},
        {"publishSensorData", [](Client& c, C& d) { c.publishSensorData("sensors/3/flatten_depth_camera_scan", "t.x", kova_test::parseJson("[1]"), d.none()); },
         "POST", "/tessaro/sensor/data/sensors/3/flatten_depth_camera_scan", R"({"data":[1],"datatype":"t.x"})"},
        {"publishSensorData, query text", [](Client& c, C& d) { c.publishSensorData("a?b=1#c", "", Json::Value(), d.none()); },
         "POST", "/tessaro/sensor/data/a%3Fb%3D1%23c", R"({"data":null,"datatype":""})"},
    });
}

// Covers firmware reads, diagnosis and statistics.
TEST_F(AgentRequestsTest, DeviceAndStatistics)
{
    // The diagnosis rows separate empty arguments from small ones: null, an empty array and an
    // empty object all give an empty body, while the number 0 is a value and is sent as 0. The
    // command becomes part of the path. Its slash is kept, a space becomes %20 and a question mark
    // %3F. An empty command leaves the path ending in a slash.
    expectGoldenRequests(*this, {
        {"getFirmwareInfo", [](Client& c, C& d) { c.getFirmwareInfo(d.of<kova::robot_platforms::detail::objects::UpdateInfo>()); },
         "GET", "/tessaro/api/device/0000/firmware/info", ""},
        {"startFirmwareUpdate", [](Client& c, C& d) { c.startFirmwareUpdate(d.of<bool>()); }, "PUT", "/tessaro/api/device/0000/firmware/start-update", ""},
        {"getFirmwareProgress", [](Client& c, C& d) { c.getFirmwareProgress(d.of<kova::robot_platforms::detail::objects::UpdateProgress>()); },
         "GET", "/tessaro/api/device/0000/firmware/progress", ""},
        {"diagnosis", [](Client& c, C& d) { c.diagnosis("scan", kova_test::parseJson(R"({"depth":2})"), d.of<Json::Value>()); },
         "POST", "/tessaro/api/device/0000/diagnosis/scan", R"({"depth":2})"},
        {"diagnosis, empty command and args", [](Client& c, C& d) { c.diagnosis("", Json::Value(), d.of<Json::Value>()); },
         "POST", "/tessaro/api/device/0000/diagnosis/", ""},
        {"diagnosis, empty array", [](Client& c, C& d) { c.diagnosis("a/b", Json::Value(Json::arrayValue), d.of<Json::Value>()); },
         "POST", "/tessaro/api/device/0000/diagnosis/a/b", ""},
        {"diagnosis, empty object, query text", [](Client& c, C& d) { c.diagnosis("x y?z", Json::Value(Json::objectValue), d.of<Json::Value>()); },
         "POST", "/tessaro/api/device/0000/diagnosis/x%20y%3Fz", ""},
        {"diagnosis, bare value", [](Client& c, C& d) { c.diagnosis("n", Json::Value(0), d.of<Json::Value>()); },
         "POST", "/tessaro/api/device/0000/diagnosis/n", "0"},
        {"getStatistics", [](Client& c, C& d) { c.getStatistics(static_cast<kova::features::statistics_provider::StatisticsOption>(2), d.of<Json::Value>()); },
         "POST", "/tessaro/statisticsprovider/getstatistics", R"({"option":2})"},
    });
}

// Covers the scheduled tasks, whose id is part of the path for reading, updating and deleting one
// task.
TEST_F(AgentRequestsTest, ScheduledTasks)
{
    // The five separate date and time fields of the task are joined into startDate, with the hour
    // 8 padded to 08 and the seconds set to 00.
    const char taskText[] = R"({"enabled":true,"id":5,"maxWorkMinute":90,"repeat":1,"startDate":"2026-12-31T08:30:00Z","task":"sweep"})";
    // Creating and updating send the same text, id included, even though the update also names the
    // id in its path. The ids -1 and 2147483647 pass through as written, so the client does not
    // check their range.
    expectGoldenRequests(*this, {
        {"getScheduledTasks", [](Client& c, C& d) { c.getScheduledTasks(d.of<std::vector<ScheduledTask>>()); },
         "GET", "/tessaro/api/device/0000/scheduled-tasks", ""},
        {"createScheduledTask", [](Client& c, C& d) { c.createScheduledTask(sampleTask(5), d.of<bool>()); },
         "POST", "/tessaro/api/device/0000/scheduled-tasks", taskText},
        {"getScheduledTask -1", [](Client& c, C& d) { c.getScheduledTask(-1, d.of<ScheduledTask>()); },
         "GET", "/tessaro/api/device/0000/scheduled-tasks/-1", ""},
        {"updateScheduledTask", [](Client& c, C& d) { c.updateScheduledTask(sampleTask(5), d.of<ScheduledTask>()); },
         "PUT", "/tessaro/api/device/0000/scheduled-tasks/5", taskText},
        {"deleteScheduledTask", [](Client& c, C& d) { c.deleteScheduledTask(2147483647, d.of<bool>()); },
         "DELETE", "/tessaro/api/device/0000/scheduled-tasks/2147483647", ""},
    });
}

// Refused operations throw or complete on the caller's thread and send nothing.
TEST_F(AgentRequestsTest, RefusalsAndBadArgumentsMakeNoRequest)
{
    // Wrapped in functions so that one loop can make the calls and check every refusal in the same
    // way.
    const std::function<void()> unauthorized[] = {
        [&] { client->startCalibration(static_cast<CalibrationType>(0), completions.none()); },
        [&] { client->stopCalibration(completions.none()); },
        [&] { client->startHeartBeat(10, completions.of<unsigned int>()); },
        [&] { client->refreshHeartBeat(1, completions.none()); },
        [&] { client->stopHeartBeat(1, completions.none()); },
    };
    for (const auto& call : unauthorized) {
        // A plain try block, because the content of the exception is checked as well as its type.
        try {
            call();
            ADD_FAILURE() << "no refusal";
        } catch (const UnauthorizedRequestException& refused) {
            EXPECT_EQ("", refused.message());
            EXPECT_EQ(-1, refused.line()); // no location
        }
    }
    // A value that is neither walls nor tracks, so there is no path to choose for it.
    const kova::features::artifact_provider::ArtifactUsage badUsage =
        static_cast<kova::features::artifact_provider::ArtifactUsage>(2);
    // Seven line operations with the bad usage, then two texts with a dot-dot segment. The texts
    // become part of the path, where such a segment would climb out of the diagnosis or sensor
    // data path. An ordinary slash is accepted, as the diagnosis row with a/b shows.
    const std::function<void()> badArguments[] = {
        [&] { client->getLines(badUsage, completions.of<std::vector<Line>>()); },
        [&] { client->addLine(badUsage, kLine, completions.of<bool>()); },
        [&] { client->addLines(badUsage, {kLine}, completions.of<bool>()); },
        [&] { client->removeLineById(badUsage, 1, completions.of<bool>()); },
        [&] { client->clearLines(badUsage, completions.of<bool>()); },
        [&] { client->moveLine(badUsage, kLine, completions.of<bool>()); },
        [&] { client->moveLines(badUsage, {kLine}, completions.of<bool>()); },
        [&] { client->diagnosis("../../firmware/start-update", Json::Value(), completions.of<Json::Value>()); },
        [&] { client->publishSensorData("sensors/..", "", Json::Value(), completions.none()); },
    };
    for (const auto& call : badArguments)
        EXPECT_THROW(call(), std::invalid_argument);
    // A call that throws must not run its completion too. This has to stand before the next two
    // calls, which do complete.
    EXPECT_EQ(0u, completions.count());

    // These two complete before they return, with "unsupported command".
    client->startFirmwareUpgrade({1, 2, 3}, completions.none());
    client->getSystemResource(completions.of<kova::robot_platforms::detail::objects::SystemResourceInfo>());
    // Read without waiting, which works because both completions have already run on this thread.
    EXPECT_EQ((std::vector<boost::system::error_code>{tessaro::make_error_code(tessaro::unsupported_command),
                                                      tessaro::make_error_code(tessaro::unsupported_command)}),
              completions.codes());

    // A request after all of them is the first the agent sees.
    client->getPose(completions.of<Pose>());
    // Waits for the request to arrive, not for an answer, since the arrival is what matters here.
    ASSERT_TRUE(agent.waitForRequests(1));
    // A request sent by any earlier call would raise this count or take the first place.
    EXPECT_EQ(1u, agent.requests().size());
    EXPECT_EQ("/tessaro/locationprovider/pose", agent.requests()[0].target);
}

// Follows one client through its whole life: an operation before connect, one while connected, and
// one after disconnect. The two outer ones must abort and just the middle one may reach an agent.
TEST(AgentClientLifecycle, OutsideConnectAndDisconnectOperationsAbortAtOnce)
{
    kova_test::FakeAgent agent;
    // Exists to catch a second connect that takes effect: its request list has to stay empty.
    kova_test::FakeAgent other;
    agent.respond([](const kova_test::AgentRequest&) { return kova_test::AgentReply::ok("1"); });
    const auto client = boost::make_shared<TessaroHttpsClient>();
    CompletionCounter completions;

    client->getPose(completions.of<Pose>());
    // Checked without waiting: if the completion were merely queued, the count would still be 0
    // here.
    ASSERT_EQ(1u, completions.count()); // before connect: at once

    client->connect("127.0.0.1", agent.port());
    client->connect("127.0.0.1", other.port()); // changes nothing
    // Made after both connect calls, so the agent that receives it shows which of the two counted.
    client->getBatteryPercentage(completions.of<int>());
    // The answer must be in before the disconnect, which could otherwise abort this call and
    // change the expected codes.
    ASSERT_TRUE(completions.waitFor(2));
    client->disconnect();
    // Repeating the disconnect must be harmless and must not run any completion again.
    client->disconnect();
    client->wakeUp(completions.none());
    ASSERT_EQ(3u, completions.count()); // after disconnect: at once

    const boost::system::error_code aborted = boost::asio::error::operation_aborted;
    // In call order: aborted, success, aborted. The order is fixed because each call has completed
    // before the next one is made.
    EXPECT_EQ((std::vector<boost::system::error_code>{aborted, boost::system::error_code(), aborted}), completions.codes());
    // One request in total, so the aborted calls were not sent late either.
    ASSERT_EQ(1u, agent.requests().size());
    EXPECT_EQ("/tessaro/systemresource/batterypercentage", agent.requests()[0].target);
    EXPECT_TRUE(other.requests().empty());
}

} // namespace
