#include <kova/features/location_provider/bitmap_map.h>
#include <kova/robot_platforms/detail/tessaro_agent_platform_impl.h>
#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/robot_platforms/objects/grid_map_layer.h>
#include <kova/robot_platforms/objects/points_map_layer.h>
#include <kova/robot_platforms/tessaro_agent_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include "depth_frame_sample.h"
#include "support/fake_agent.h"
#include "support/refused_endpoints.h"
#include "support/json_text.h"

#include <boost/asio/error.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using kova::core::ActionStatus;
using kova::core::Line;
using kova::core::Point;
using kova::core::Pose;
using kova::robot_platforms::TessaroAgentPlatform;
using kova::robot_platforms::detail::objects::ScheduledTask;
using kova_test::AgentReply;
using kova_test::AgentRequest;
using kova_test::FakeAgent;

const char kMoveAction[] = R"({"action_name":"MoveAction","action_type":1,"id":42,"timestamp":0})";
const char kSweepAction[] = R"({"action_name":"SweepAction","action_type":4,"id":43,"timestamp":0})";
const char kTaskText[] =
    R"({"enabled":true,"id":5,"maxWorkMinute":60,"repeat":0,"startDate":"2026-12-31T08:30:00Z","task":"sweep"})";

std::string mapBytes()
{
    kova::features::location_provider::BitmapMap map = kova::features::location_provider::BitmapMap::create();
    map.setMapData(-1.0f, 2.0f, 2, 2, 0.5f, {0, 127, 255, 1}, 0);
    std::vector<std::uint8_t> bytes;
    kova::system::serialization::BufferStreamAdaptor stream(bytes);
    kova::features::location_provider::Map(map).writeToStream(stream);
    return std::string(bytes.begin(), bytes.end());
}

// The agent of these tests: "1" (true) for every write, the records below for the reads,
// and 404 for anything it does not know.
AgentReply agentReply(const AgentRequest& request)
{
    static const std::map<std::string, std::string> replies = {
        {"/tessaro/motionplanner/movebyaction", kMoveAction},
        {"/tessaro/motionplanner/sweepaction", kSweepAction},
        {"/tessaro/motionplanner/sweepspot", R"({"action_name":"SweepSpotAction","action_type":5,"id":44,"timestamp":0})"},
        {"/tessaro/motionplanner/gohomeaction", R"({"action_name":"BackHomeAction","action_type":3,"id":45,"timestamp":0})"},
        {"/tessaro/motionplanner/getsweeparea", "12.5"},
        {"/tessaro/locationprovider/pose", R"({"pitch":0,"roll":0,"x":1.5,"y":2.5,"yaw":0.5,"z":0})"},
        {"/tessaro/locationprovider/homepose", R"({"pitch":0,"roll":0,"x":-1,"y":0,"yaw":0,"z":0})"},
        {"/tessaro/locationprovider/knownarea", R"({"height":1,"width":1,"x":-1,"y":2})"},
        {"/tessaro/artifactprovider/walls", R"([{"endp":{"x":1,"y":1},"id":9,"startp":{"x":0,"y":0}}])"},
        {"/tessaro/artifactprovider/tracks", "[]"},
        {"/tessaro/systemresource/batterypercentage", "80"},
        {"/tessaro/systemresource/charging", "1"},
        {"/tessaro/systemresource/dc", "1"},
        {"/tessaro/systemresource/boardtemperature", "35"},
        {"/tessaro/api/device/0000/scheduled-tasks", std::string("[") + kTaskText + "]"},
        {"/tessaro/api/device/0000/scheduled-tasks/5", kTaskText},
    };
    if (request.method == "GET" && request.target == "/tessaro/locationprovider/map") {
        const Json::Value query = kova_test::parseJson(request.body);
        if (query["kind"].asInt() == 0)
            return AgentReply::ok(mapBytes());
        return AgentReply::status("HTTP/1.1 404 Not Found");
    }
    const auto reply = replies.find(request.target);
    if (request.method == "GET" || request.target.compare(0, 23, "/tessaro/motionplanner/") == 0) {
        if (reply == replies.end())
            return AgentReply::status("HTTP/1.1 404 Not Found");
        return AgentReply::ok(reply->second);
    }
    if (request.method == "PUT" && request.target == "/tessaro/api/device/0000/scheduled-tasks/5")
        return AgentReply::ok(R"({"enabled":false,"id":5,"maxWorkMinute":45,"repeat":0,"task":"stored"})");
    return AgentReply::ok("1");
}

class AgentPlatformTest : public ::testing::Test
{
protected:
    AgentPlatformTest() : platform(TessaroAgentPlatform::connect("127.0.0.1", agent.port()))
    {
        agent.respond(&agentReply);
    }
    ~AgentPlatformTest() override { platform.disconnect(); }

    std::vector<std::string> targetsSince(std::size_t first) const
    {
        std::vector<std::string> result;
        const std::vector<AgentRequest> requests = agent.requests();
        for (std::size_t i = first; i < requests.size(); ++i)
            result.push_back(requests[i].method + " " + requests[i].target);
        return result;
    }

    FakeAgent agent;
    TessaroAgentPlatform platform;
};

TEST_F(AgentPlatformTest, MotionIsPolledToFinishedAndCancelled)
{
    agent.answer("/tessaro/action/status", AgentReply::ok(R"({"code":1})"));
    agent.answer("/tessaro/action/status", AgentReply::ok(R"({"code":2})"));
    const kova::actions::MoveAction action = platform.moveBy(kova::core::Direction(0));
    EXPECT_EQ(42u, action.getActionId());
    EXPECT_EQ(kova::core::ActionStatusRunning, action.getStatus());
    EXPECT_EQ(kova::core::ActionStatusFinished, action.getStatus());
    action.cancel();
    const std::vector<AgentRequest> requests = agent.requests();
    ASSERT_EQ(4u, requests.size());
    EXPECT_EQ("PUT /tessaro/motionplanner/movebyaction", requests[0].method + " " + requests[0].target);
    EXPECT_EQ(R"({"id":42})"
              "\n",
              requests[1].body);
    EXPECT_EQ("PUT /tessaro/action/cancellation", requests[3].method + " " + requests[3].target);
    EXPECT_EQ(requests[1].body, requests[3].body);

    // An action made from its record later asks through the platform's client too.
    kova::robot_platforms::detail::objects::MoveActionInfo info;
    info.id = 7;
    info.action_type = 1;
    agent.answer("/tessaro/action/status", AgentReply::ok(R"({"code":4})"));
    EXPECT_EQ(kova::core::ActionStatusStopped, kova::robot_platforms::createActionFromInfo(platform, info).getStatus());
}

TEST_F(AgentPlatformTest, SweepForwardersReachTheSweepPlanner)
{
    const kova::actions::SweepMoveAction sweep = platform.startSweep();
    EXPECT_EQ(43u, sweep.getActionId());
    EXPECT_EQ("SweepAction", sweep.getActionName());
    EXPECT_EQ(44u, platform.sweepSpot(kova::core::Location(1, 2, 0)).getActionId());
    EXPECT_EQ(45u, platform.goHome().getActionId());
    EXPECT_EQ(12.5f, platform.getSweepArea());
    EXPECT_EQ((std::vector<std::string>{"POST /tessaro/motionplanner/sweepaction", "POST /tessaro/motionplanner/sweepspot",
                                        "PUT /tessaro/motionplanner/gohomeaction",
                                        "GET /tessaro/motionplanner/getsweeparea"}),
              targetsSince(0));
    EXPECT_TRUE(platform.getSweepMotionPlanner());
}

TEST_F(AgentPlatformTest, GuardsSendNothing)
{
    using kova::features::system_resource::NetworkMode;
    const NetworkMode station = static_cast<NetworkMode>(1);
    EXPECT_FALSE(platform.configureNetwork(station, {}));
    EXPECT_FALSE(platform.configureNetwork(station, {{"ssid", ""}, {"password", "x"}}));
    EXPECT_TRUE(platform.addWalls({}));
    EXPECT_EQ("2.5.0_dev", platform.getSDKVersion());
    EXPECT_TRUE(agent.requests().empty());

    EXPECT_TRUE(platform.configureNetwork(station, {{"ssid", "home"}}));
    EXPECT_TRUE(platform.configureNetwork(static_cast<NetworkMode>(2), {}));
    EXPECT_TRUE(platform.addLines(kova::features::artifact_provider::ArtifactUsageVirtualWall, {}));
    EXPECT_EQ((std::vector<std::string>{"POST /tessaro/systemresource/confignetwork",
                                        "POST /tessaro/systemresource/confignetwork", "PUT /tessaro/artifactprovider/walls"}),
              targetsSince(0));
}

TEST_F(AgentPlatformTest, SystemResourceReadsAndDepthFramesTakeTheirOwnPaths)
{
    EXPECT_EQ(80, platform.getBatteryPercentage());
    EXPECT_TRUE(platform.getBatteryIsCharging());
    EXPECT_TRUE(platform.getDCIsConnected());
    EXPECT_EQ(35, platform.getBoardTemperature());

    const kova::message::depth_camera::DepthCameraFrame frame = kova_agent_test::sampleDepthFrame();
    platform.getSystemResource().publishDepthCamFrame(3, frame);
    platform.getSystemResource().publishDepthCamFrame(3, frame);
    EXPECT_EQ((std::vector<std::string>{"GET /tessaro/systemresource/batterypercentage",
                                        "GET /tessaro/systemresource/charging", "GET /tessaro/systemresource/dc",
                                        "GET /tessaro/systemresource/boardtemperature",
                                        "POST /tessaro/sensor/data/sensors/3/flatten_depth_camera_scan"}),
              targetsSince(0));
}

TEST_F(AgentPlatformTest, ScheduledTasksAreListedCreatedReadUpdatedAndDeleted)
{
    const std::vector<ScheduledTask> tasks = platform.getScheduledTasks();
    ASSERT_EQ(1u, tasks.size());
    EXPECT_EQ(5, tasks[0].id);
    EXPECT_EQ(2026, tasks[0].year);
    EXPECT_EQ("sweep", tasks[0].task);
    EXPECT_TRUE(platform.createScheduledTask(tasks[0]));
    const ScheduledTask read = platform.getScheduledTask(5);
    EXPECT_EQ(30, read.minute);
    const ScheduledTask stored = platform.updateScheduledTask(read);
    EXPECT_EQ("stored", stored.task); // the agent's version, not the one sent
    EXPECT_EQ(45, stored.maxWorkMinute);
    EXPECT_FALSE(stored.enabled);
    EXPECT_TRUE(platform.deleteScheduledTask(5));
    EXPECT_EQ((std::vector<std::string>{"GET /tessaro/api/device/0000/scheduled-tasks",
                                        "POST /tessaro/api/device/0000/scheduled-tasks",
                                        "GET /tessaro/api/device/0000/scheduled-tasks/5",
                                        "PUT /tessaro/api/device/0000/scheduled-tasks/5",
                                        "DELETE /tessaro/api/device/0000/scheduled-tasks/5"}),
              targetsSince(0));
    EXPECT_EQ(std::string(kTaskText) + "\n", agent.requests()[1].body);
}

TEST_F(AgentPlatformTest, LayeredMapHasNoPointsLayerAndIsWrittenBack)
{
    const kova::robot_platforms::objects::LayeredMap layered = platform.getLayeredMap();
    std::vector<std::string> types;
    for (const auto& layer : layered.maps())
        types.push_back(layer->getType() + " " + layer->getUsage());
    EXPECT_EQ(4u, types.size());
    for (const std::string& type : types)
        EXPECT_EQ(std::string::npos, type.find("pointsmap")) << type;

    const std::size_t read = agent.requests().size();
    EXPECT_TRUE(platform.setLayeredMap(layered, Pose()));
    EXPECT_EQ((std::vector<std::string>{"POST /tessaro/locationprovider/pose", "POST /tessaro/locationprovider/map",
                                        "PUT /tessaro/artifactprovider/walls", "PUT /tessaro/artifactprovider/tracks",
                                        "PUT /tessaro/locationprovider/sethomepose"}),
              targetsSince(read));
}

TEST(AgentPlatformConnection, NothingListeningFailsTheFirstOperationNotConnect)
{
    int port = 0;
    {
        FakeAgent gone;
        port = gone.port();
    }
    const TessaroAgentPlatform platform = TessaroAgentPlatform::connect("127.0.0.1", port);
    EXPECT_EQ("2.5.0_dev", platform.getSDKVersion());
    EXPECT_THROW(platform.getPose(), kova::robot_platforms::ConnectionFailException);
    platform.disconnect();
}

// An empty host or a port outside 1 to 65535 fails every operation at once with the message
// of invalid_argument, and nothing reaches the agent.
TEST(AgentPlatformConnection, AnEmptyHostOrAPortOutOfRangeFailsTheFirstOperationAndSendsNothing)
{
    FakeAgent agent;
    const int port = agent.port();
    const std::string message = boost::system::error_code(boost::asio::error::invalid_argument).message();
    for (const kova_test::RefusedEndpoint& c : kova_test::refusedEndpoints(port)) {
        SCOPED_TRACE(c.describe());
        const TessaroAgentPlatform platform = TessaroAgentPlatform::connect(c.host, c.port);
        try {
            platform.getPose();
            ADD_FAILURE() << "answered";
        } catch (const kova::robot_platforms::ConnectionFailException& e) {
            EXPECT_EQ(message, e.message());
        }
        platform.disconnect();
    }
    EXPECT_TRUE(agent.requests().empty());
    EXPECT_EQ(0u, agent.connectionCount());
}

TEST(AgentPlatformConnection, TwoPlatformsAreIndependent)
{
    FakeAgent first;
    FakeAgent second;
    first.respond(&agentReply);
    second.respond(&agentReply);
    const TessaroAgentPlatform one = TessaroAgentPlatform::connect("127.0.0.1", first.port());
    const TessaroAgentPlatform two = TessaroAgentPlatform::connect("127.0.0.1", second.port());
    EXPECT_NE(one.getClient(), two.getClient());
    const TessaroAgentPlatform copy(one);
    EXPECT_EQ(one.getClient(), copy.getClient());

    one.disconnect();
    EXPECT_THROW(copy.getPose(), kova::robot_platforms::ConnectionFailException);
    EXPECT_EQ(1.5, two.getPose().x());
    EXPECT_TRUE(first.requests().empty());
    EXPECT_EQ(1u, second.requests().size());
    two.disconnect();
}

// A 404: every operation that starts a motion throws, as the yes/no and map reads do, for
// the agent started nothing; the other JSON reads give their default value.
TEST(AgentPlatformNotFound, MotionYesNoAndMapOperationsThrowOtherReadsGiveTheirDefault)
{
    namespace mp = kova::features::motion_planner;
    namespace lp = kova::features::location_provider;
    using kova::core::Location;
    using kova::core::Rotation;
    FakeAgent agent;
    agent.respond([](const AgentRequest&) { return AgentReply::status("HTTP/1.1 404 Not Found"); });
    const TessaroAgentPlatform platform = TessaroAgentPlatform::connect("127.0.0.1", agent.port());
    const std::vector<Location> points{Location(1, 2, 0)};
    const mp::MoveOptions options;
    const struct
    {
        const char* name;
        std::function<void()> call;
        const char* target;
    } throwing[] = {
        {"moveTo points", [&] { platform.moveTo(points, false, true); }, "motionplanner/movetoaction"},
        {"moveTo point", [&] { platform.moveTo(points[0], true, false); }, "motionplanner/movetoaction"},
        {"moveTo points, options", [&] { platform.moveTo(points, options, 0.5f); }, "motionplanner/movetoaction"},
        {"moveTo point, options", [&] { platform.moveTo(points[0], options, 0.5f); }, "motionplanner/movetoaction"},
        {"moveBy", [&] { platform.moveBy(kova::core::Direction(0)); }, "motionplanner/movebyaction"},
        {"moveBy, options", [&] { platform.moveBy(kova::core::Direction(1), options); }, "motionplanner/movebyaction"},
        {"moveBy theta", [&] { platform.moveBy(0.5f, options); }, "motionplanner/movebyaction"},
        {"rotateTo", [&] { platform.rotateTo(Rotation(1, 0, 0)); }, "motionplanner/rotatetoaction"},
        {"rotateTo, options", [&] { platform.rotateTo(Rotation(1, 0, 0), options); }, "motionplanner/rotatetoaction"},
        {"rotate", [&] { platform.rotate(Rotation(1, 0, 0)); }, "motionplanner/rotateaction"},
        {"rotate, options", [&] { platform.rotate(Rotation(1, 0, 0), options); }, "motionplanner/rotateaction"},
        {"recoverLocalization",
         [&] { platform.recoverLocalization(kova::core::Rectangle(0, 0, 1, 1), mp::RecoverLocalizationOptions()); },
         "motionplanner/localizationrecoveryaction"},
        {"startSweep", [&] { platform.startSweep(); }, "motionplanner/sweepaction"},
        {"sweepSpot", [&] { platform.sweepSpot(points[0]); }, "motionplanner/sweepspot"},
        {"goHome", [&] { platform.goHome(); }, "motionplanner/gohomeaction"},
        {"getBatteryIsCharging", [&] { platform.getBatteryIsCharging(); }, "systemresource/charging"},
        {"setPose", [&] { platform.setPose(kova::core::Pose()); }, "locationprovider/pose"},
        {"getMap",
         [&] { platform.getMap(lp::MapTypeBitmapMap, kova::core::Rectangle(0, 0, 1, 1), lp::MapKindExploreMap); },
         "locationprovider/map"},
    };
    for (const auto& operation : throwing) {
        SCOPED_TRACE(operation.name);
        const std::size_t before = agent.requests().size();
        EXPECT_THROW(operation.call(), kova::robot_platforms::HttpNotFoundException);
        const std::vector<AgentRequest> requests = agent.requests();
        ASSERT_EQ(before + 1, requests.size());
        EXPECT_EQ(std::string("/tessaro/") + operation.target, requests.back().target);
    }
    EXPECT_EQ(0, platform.getBatteryPercentage());
    EXPECT_TRUE(platform.getLines(kova::features::artifact_provider::ArtifactUsageVirtualWall).empty());
    EXPECT_EQ(0.0, platform.getPose().x());
    EXPECT_TRUE(platform.getCurrentAction().isEmpty());
    EXPECT_EQ(4u + sizeof(throwing) / sizeof(throwing[0]), agent.requests().size());
    platform.disconnect();
}

TEST(AgentPlatformImpl, ListsSixFeaturesTheLastOneTheStatisticsProvider)
{
    kova::robot_platforms::detail::TessaroAgentPlatformImpl impl;
    const std::vector<kova::core::Feature> features = impl.getFeatures();
    ASSERT_EQ(6u, features.size());
    EXPECT_EQ("kova.features.location_provider", features[1].getName());
    EXPECT_EQ("kova.features.sweep_motion_planner", features[2].getName());
    EXPECT_EQ("kova.features.system_resource", features[3].getName());
    EXPECT_EQ("kova.features.statistics_provider", features[5].getName());
}

} // namespace
