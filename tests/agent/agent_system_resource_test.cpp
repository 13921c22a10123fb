/*
 * Runs a SystemResource, built on the agent implementation, against a FakeAgent on loopback, and
 * checks both what the caller gets back and which requests reached the agent. The fixture connects
 * a real client to the fake agent's port and gives the resource that client plus a clock the tests
 * set by hand. Answers are queued before the calls that consume them, since the reads return their
 * values directly. The recorded request targets then show whether a call went out once, fell back
 * to another read, or was refused without touching the network.
 */
#include <kova/features/system_resource.h>
#include <kova/robot_platforms/detail/tessaro_agent_system_resource_impl.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "depth_frame_sample.h"
#include "support/fake_agent.h"
#include "support/json_text.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using kova::features::SystemResource;
using kova::message::depth_camera::DepthCameraFrame;
using kova::robot_platforms::detail::TessaroAgentSystemResourceImpl;
using kova::robot_platforms::detail::TessaroHttpsClient;
using kova_test::AgentReply;

// Member order carries meaning here: the agent and the clock value are declared before the client
// and the resource, so they are built first and destroyed last.
class AgentSystemResourceTest : public ::testing::Test
{
protected:
    // The lambda captures this and reads now on every call, so a test moves time forward by
    // assigning the member.
    AgentSystemResourceTest()
        : client(boost::make_shared<TessaroHttpsClient>())
        , resource(boost::make_shared<TessaroAgentSystemResourceImpl>(client, [this]() { return now; }))
    {
        // The resource already shares this client, so connecting after both are built is enough.
        client->connect("127.0.0.1", agent.port());
    }
    // The body runs before any member is destroyed, so the client is disconnected while the agent
    // still exists.
    ~AgentSystemResourceTest() override { client->disconnect(); }

    // Keeps the agent's order and its duplicates, so comparing the result checks how many requests
    // were made as well as where they went.
    std::vector<std::string> targets() const
    {
        std::vector<std::string> result;
        for (const kova_test::AgentRequest& request : agent.requests())
            result.push_back(request.target);
        return result;
    }

    kova_test::FakeAgent agent;
    // Milliseconds, as the pairing window of the depth frame test shows.
    std::int64_t now = 1;
    boost::shared_ptr<TessaroHttpsClient> client;
    SystemResource resource;
};

TEST_F(AgentSystemResourceTest, TheFourReadsUseTheirOwnPathsEachCall)
{
    agent.answer("/tessaro/systemresource/batterypercentage", AgentReply::ok("57"));
    // A second answer on the same path: the reads must give 57 and then 58, so a cached first
    // value would fail.
    agent.answer("/tessaro/systemresource/batterypercentage", AgentReply::ok("58"));
    // The two flags arrive as the numbers 1 and 0 and must come out as true and false.
    agent.answer("/tessaro/systemresource/charging", AgentReply::ok("1"));
    agent.answer("/tessaro/systemresource/dc", AgentReply::ok("0"));
    // A negative temperature has to keep its sign.
    agent.answer("/tessaro/systemresource/boardtemperature", AgentReply::ok("-4"));
    EXPECT_EQ(57, resource.getBatteryPercentage());
    EXPECT_EQ(58, resource.getBatteryPercentage());
    EXPECT_TRUE(resource.getBatteryIsCharging());
    EXPECT_FALSE(resource.getDCIsConnected());
    EXPECT_EQ(-4, resource.getBoardTemperature());
    // Five calls, five targets, in call order.
    EXPECT_EQ((std::vector<std::string>{"/tessaro/systemresource/batterypercentage",
                                        "/tessaro/systemresource/batterypercentage", "/tessaro/systemresource/charging",
                                        "/tessaro/systemresource/dc", "/tessaro/systemresource/boardtemperature"}),
              targets());
}

TEST_F(AgentSystemResourceTest, HttpStatusesReachTheCallerAsTheirExceptions)
{
    agent.answer("/tessaro/systemresource/dc", AgentReply::status("HTTP/1.1 403 Forbidden"));
    agent.answer("/tessaro/systemresource/powerstatus", AgentReply::status("HTTP/1.1 500 Internal Server Error"));
    EXPECT_THROW(resource.getDCIsConnected(), kova::robot_platforms::HttpForbiddenException);
    // No fallback: only "unsupported command" would ask the combined read.
    EXPECT_THROW(resource.getPowerStatus(), kova::robot_platforms::HttpInternalServerErrorException);
    // One request for each call: a fallback after the 500 would appear here as a third target.
    EXPECT_EQ((std::vector<std::string>{"/tessaro/systemresource/dc", "/tessaro/systemresource/powerstatus"}), targets());
}

// A client whose agent does not know the power status either.
class NoPowerStatusClient : public TessaroHttpsClient
{
public:
    // Overrides the one read so that it completes on the caller's thread, before returning,
    // without sending anything.
    void getPowerStatus(Completion<kova::features::system_resource::PowerStatus> completion) override
    {
        completion(kova::robot_platforms::tessaro::make_error_code(kova::robot_platforms::tessaro::unsupported_command),
                   kova::features::system_resource::PowerStatus());
    }
};

// The fallback asks the combined read, which the agent lacks: it fails at once rather
// than waiting out its time limit.
TEST(AgentSystemResourceFallback, PowerStatusWithoutEitherReadIsUnsupported)
{
    kova_test::FakeAgent agent;
    const auto client = boost::make_shared<NoPowerStatusClient>();
    client->connect("127.0.0.1", agent.port());
    // Built without a clock, which the constructor allows.
    SystemResource resource(boost::make_shared<TessaroAgentSystemResourceImpl>(client));
    EXPECT_THROW(resource.getPowerStatus(), kova::robot_platforms::UnsupportedCommandException);
    // The client is connected, so the empty list means that both reads were turned down locally
    // and not that the agent was out of reach.
    EXPECT_TRUE(agent.requests().empty());
    client->disconnect();
}

// The refusals of the client surface through the inherited operations without a request.
TEST_F(AgentSystemResourceTest, HeartbeatsAndFirmwareAreRefusedAtOnce)
{
    EXPECT_THROW(resource.refreshHeartBeat(5), kova::robot_platforms::UnauthorizedRequestException);
    EXPECT_THROW(resource.startHeartBeat(5), kova::robot_platforms::UnauthorizedRequestException);
    EXPECT_THROW(resource.stopHeartBeat(5), kova::robot_platforms::UnauthorizedRequestException);
    // Written out instead of using EXPECT_THROW because the message is checked too.
    try {
        resource.startFirmwareUpgrade(std::vector<std::uint8_t>{1, 2});
        ADD_FAILURE() << "no refusal";
    } catch (const kova::robot_platforms::UnsupportedCommandException& refused) {
        EXPECT_EQ("unsupported command", refused.message());
    }
    EXPECT_TRUE(agent.requests().empty());
}

// Two frames pair when the second comes at most 1000 ms after the first. Here 10900 - 10000 = 900
// publishes, while 13500 - 12000 = 1500 does not, so four calls give one request.
TEST_F(AgentSystemResourceTest, DepthFramesWithin1000MsArePublishedUnderTheTopicPath)
{
    // Answers whatever path is asked for, so a wrong target shows up in the comparison below.
    agent.respond([](const kova_test::AgentRequest&) { return AgentReply::ok(); });
    const DepthCameraFrame frame = kova_agent_test::sampleDepthFrame();
    now = 10000;
    resource.publishDepthCamFrame(3, frame);
    now = 10900;
    resource.publishDepthCamFrame(3, frame); // pairs: one publication
    now = 12000;
    resource.publishDepthCamFrame(3, frame); // the first of a new pair
    now = 13500;
    resource.publishDepthCamFrame(3, frame); // too late to pair with it

    // Read straight after the last call, with no wait, so the publication must have reached the
    // agent by the time the call returned.
    const std::vector<kova_test::AgentRequest> requests = agent.requests();
    ASSERT_EQ(1u, requests.size());
    const kova_test::AgentRequest& published = requests[0];
    EXPECT_EQ("POST", published.method);
    EXPECT_EQ("/tessaro/sensor/data/sensors/3/flatten_depth_camera_scan", published.target);
    const Json::Value body = kova_test::parseJson(published.body);
    EXPECT_EQ("kova.message.deptch_camera.FlattenDepthCameraScan", body["datatype"].asString());
    // The scan is carried as a string inside the JSON body, not as a nested object.
    EXPECT_TRUE(body["data"].isString());
    // The topic travels in the path alone.
    EXPECT_FALSE(body.isMember("topic"));
}

} // namespace
