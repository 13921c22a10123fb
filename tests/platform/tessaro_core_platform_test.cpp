/*
 * Drives TessaroCorePlatform over loopback connections to a scripted fake controller, checking
 * what calls return and which commands reach the controller. Tests on the fixture start with a
 * connected platform: they queue replies, make calls, and then compare the recorded command names
 * with the expected sequence. The remaining tests need no such connection, because they cover an
 * empty handle and connects that must fail. Replies have to be queued before the call that
 * consumes them, since a call such as moveBy builds its result from the reply. Several tests also
 * check that nothing was sent, which separates answers given locally from those of the controller.
 */
#include <kova/robot_platforms/tessaro_core_platform.h>

#include <kova/robot_platforms/detail/tessaro_core_platform_impl.h>

#include <kova/json/artifact_converters.h>
#include <kova/json/core_value_converters.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "support/controller_records.h"
#include "support/fake_controller.h"
#include "support/refused_endpoints.h"
#include "support/json_text.h"
#include "support/process_entries.h"
#include "support/stalled_listener.h"

#include <boost/asio/error.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using kova_test::threadCount;

using kova::robot_platforms::TessaroCorePlatform;
using kova_test::FakeController;
using kova_test::actionRecord;
using kova_test::FakeReply;
using kova_test::parseJson;
namespace rp = kova::robot_platforms;

// In milliseconds, for connects whose outcome should not depend on the limit. The time-out test
// passes its own, much shorter value.
const int kConnectTimeoutMs = 10000;

class TessaroCorePlatformTest : public ::testing::Test
{
protected:
    // Replaces the empty handle built with the fixture. An exception from connect fails the test
    // here, before its body runs.
    void SetUp() override { platform = TessaroCorePlatform::connect("127.0.0.1", fake.port(), kConnectTimeoutMs); }

    // Gives only the names, in the order of fake.requests(), so one vector comparison checks the
    // order, the number and the absence of extra requests. Arguments have to be read from
    // fake.requests() directly.
    std::vector<std::string> commands() const
    {
        std::vector<std::string> names;
        for (const kova_test::FakeRequest& request : fake.requests())
            names.push_back(request.command);
        return names;
    }

    // Declared before the platform because members are destroyed in reverse order: the handle goes
    // first, while the controller it is connected to still exists.
    FakeController fake;
    TessaroCorePlatform platform;
};

// Every operation that needs the implementation, as a call on `platform`.
struct Operation
{
    // Has to match the method's name exactly, because the empty-handle test looks for it in the
    // exception text. Overloads therefore share one name.
    const char* name;
    // Takes a const reference, so an entry compiles only if the operation can be called on a const
    // handle.
    std::function<void(const TessaroCorePlatform&)> call;
};

// An operation is covered by the empty-handle test only if it has an entry here. The argument
// types pick the overload, which is why moveTo and moveBy each appear twice.
std::vector<Operation> everyOperation()
{
    using namespace kova::core;
    namespace mp = kova::features::motion_planner;
    namespace ap = kova::features::artifact_provider;
    namespace lp = kova::features::location_provider;
    using kova::robot_platforms::objects::LayeredMap;
    namespace sr = kova::features::system_resource;
    // Default or arbitrary arguments are enough, since these calls are made on an empty handle and
    // are expected to throw instead of producing a result.
    return {
        {"disconnect", [](const TessaroCorePlatform& p) { p.disconnect(); }},
        {"getClient", [](const TessaroCorePlatform& p) { p.getClient(); }},
        {"getFeatures", [](const TessaroCorePlatform& p) { p.getFeatures(); }},
        {"getArtifactProvider", [](const TessaroCorePlatform& p) { p.getArtifactProvider(); }},
        {"getLocationProvider", [](const TessaroCorePlatform& p) { p.getLocationProvider(); }},
        {"getMotionPlanner", [](const TessaroCorePlatform& p) { p.getMotionPlanner(); }},
        {"getSweepMotionPlanner", [](const TessaroCorePlatform& p) { p.getSweepMotionPlanner(); }},
        {"getSystemResource", [](const TessaroCorePlatform& p) { p.getSystemResource(); }},
        {"getImpactSensor", [](const TessaroCorePlatform& p) { p.getImpactSensor(); }},
        {"getStatisticsProvider", [](const TessaroCorePlatform& p) { p.getStatisticsProvider(); }},
        {"moveTo", [](const TessaroCorePlatform& p) { p.moveTo(Location(), false, true); }},
        {"moveTo", [](const TessaroCorePlatform& p) { p.moveTo(std::vector<Location>(), mp::MoveOptions(), 0.0f); }},
        {"moveBy", [](const TessaroCorePlatform& p) { p.moveBy(Direction(0)); }},
        {"moveBy", [](const TessaroCorePlatform& p) { p.moveBy(0.5f, mp::MoveOptions()); }},
        {"rotateTo", [](const TessaroCorePlatform& p) { p.rotateTo(Rotation()); }},
        {"rotate", [](const TessaroCorePlatform& p) { p.rotate(Rotation()); }},
        {"recoverLocalization",
         [](const TessaroCorePlatform& p) { p.recoverLocalization(Rectangle(), mp::RecoverLocalizationOptions()); }},
        {"getCurrentAction", [](const TessaroCorePlatform& p) { p.getCurrentAction(); }},
        {"searchPath", [](const TessaroCorePlatform& p) { p.searchPath(Location()); }},
        {"getRobotTrack", [](const TessaroCorePlatform& p) { p.getRobotTrack(3); }},
        {"startSweep", [](const TessaroCorePlatform& p) { p.startSweep(); }},
        {"sweepSpot", [](const TessaroCorePlatform& p) { p.sweepSpot(Location()); }},
        {"goHome", [](const TessaroCorePlatform& p) { p.goHome(); }},
        {"getSweepArea", [](const TessaroCorePlatform& p) { p.getSweepArea(); }},
        {"getWalls", [](const TessaroCorePlatform& p) { p.getWalls(); }},
        {"addWalls", [](const TessaroCorePlatform& p) { p.addWalls({}); }},
        {"addLines", [](const TessaroCorePlatform& p) { p.addLines(ap::ArtifactUsage(1), {}); }},
        {"getPose", [](const TessaroCorePlatform& p) { p.getPose(); }},
        {"getMap",
         [](const TessaroCorePlatform& p) { p.getMap(lp::MapTypeBitmapMap, Rectangle(), lp::MapKindExploreMap); }},
        {"getBatteryPercentage", [](const TessaroCorePlatform& p) { p.getBatteryPercentage(); }},
        {"configureNetwork", [](const TessaroCorePlatform& p) { p.configureNetwork(sr::NetworkMode(1), {}); }},
        {"startFirmwareUpgrade", [](const TessaroCorePlatform& p) { p.startFirmwareUpgrade("/nonexistent"); }},
        {"getSensors",
         [](const TessaroCorePlatform& p) {
             // The result comes back through a reference parameter, so the call needs a named
             // vector.
             std::vector<kova::features::impact_sensor::ImpactSensorInfo> sensors;
             p.getSensors(sensors);
         }},
        {"getStatisticInt", [](const TessaroCorePlatform& p) { p.getStatisticInt(); }},
        {"getLayeredMap", [](const TessaroCorePlatform& p) { p.getLayeredMap(); }},
        {"setLayeredMap", [](const TessaroCorePlatform& p) { p.setLayeredMap(LayeredMap(), Pose()); }},
        {"getUpdateInfo", [](const TessaroCorePlatform& p) { p.getUpdateInfo(); }},
        {"startFirmwareUpdate", [](const TessaroCorePlatform& p) { p.startFirmwareUpdate(); }},
        {"getUpdateProgress", [](const TessaroCorePlatform& p) { p.getUpdateProgress(); }},
    };
}

// Without an implementation, a listed operation must throw std::logic_error with its own name in
// the text, while the version is still available.
TEST(TessaroCorePlatformHandleTest, AnEmptyPlatformServesOnlyTheVersion)
{
    const TessaroCorePlatform empty;
    EXPECT_EQ("2.5.0_dev", empty.getSDKVersion());
    for (const Operation& operation : everyOperation()) {
        try {
            operation.call(empty);
            // Records the failure without leaving the test, so the remaining operations are still
            // tried.
            ADD_FAILURE() << operation.name << " was served";
        } catch (const std::logic_error& e) {
            // The "::" and ":" around the name force a whole-name match. For "rotate" the text
            // searched for is "::rotate:", which a message naming "::rotateTo:" does not contain.
            EXPECT_NE(std::string::npos, std::string(e.what()).find(std::string("::") + operation.name + ":"))
                << e.what();
        }
    }
}

TEST(TessaroCorePlatformConnectTest, NothingListeningIsAConnectionFailure)
{
    // Taken before the connect so that the comparison at the end shows whether the failed attempt
    // left a thread behind.
    const std::size_t threadsBefore = threadCount();
    EXPECT_THROW(TessaroCorePlatform::connect("127.0.0.1", kova_test::closedPort(), kConnectTimeoutMs),
                 rp::ConnectionFailException);
    EXPECT_EQ(threadsBefore, threadCount());
}

// An empty host or a port outside 1 to 65535 fails the connect at once with the message of
// invalid_argument: nothing is resolved, so the port is not taken modulo 65536.
TEST(TessaroCorePlatformConnectTest, AnEmptyHostOrAPortOutOfRangeIsAConnectionFailure)
{
    // A live controller makes a wrapped port visible. For a listening port p, p + 65536 reduced to
    // 16 bits is p again, so a connect that truncated the number would arrive here.
    FakeController fake;
    const int port = fake.port();
    // Built from the error code because the wording of system messages differs between platforms.
    const std::string message = boost::system::error_code(boost::asio::error::invalid_argument).message();
    for (const kova_test::RefusedEndpoint& c : kova_test::refusedEndpoints(port)) {
        // Names the endpoint in any failure reported from this round of the loop.
        SCOPED_TRACE(c.describe());
        try {
            TessaroCorePlatform::connect(c.host, c.port, kConnectTimeoutMs);
            ADD_FAILURE() << "connected";
        } catch (const rp::ConnectionFailException& e) {
            EXPECT_EQ(message, e.message());
        }
    }
    // Gives a connection 200 ms to show up, so that one arriving after the exceptions were thrown
    // is noticed too.
    EXPECT_FALSE(fake.waitForConnections(1, std::chrono::milliseconds(200)));
}

TEST(TessaroCorePlatformConnectTest, APeerThatNeverCompletesTheHandshakeTimesOut)
{
    const kova_test::StalledListener stalled;
    // Counted once the listener exists, so any threads it runs are in both counts and cancel out.
    const std::size_t threadsBefore = threadCount();
    // Short to keep the test quick. It is both the limit given to connect and the lower bound for
    // the measured time.
    const int timeoutMs = 300;
    // A steady clock is not moved by adjustments of the system time, which could otherwise break
    // either bound.
    const auto start = std::chrono::steady_clock::now();
    try {
        TessaroCorePlatform::connect("127.0.0.1", stalled.port(), timeoutMs);
        FAIL() << "connected";
    } catch (const rp::ConnectionTimeOutException& e) {
        EXPECT_EQ("connection timeout", e.message());
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Shows that the limit was really waited out, and that an early error was not reported as a
    // time-out.
    EXPECT_GE(elapsed, std::chrono::milliseconds(timeoutMs));
    // Far below the system's own connect time-out, and far above what a loaded machine adds.
    EXPECT_LT(elapsed, std::chrono::seconds(10));
    EXPECT_EQ(threadsBefore, threadCount()); // the client's I/O thread was joined
}

// Builds a reply of the form {"code": n}. The tests use it both for the state of an action and for
// yes-or-no results, where code 1 is expected to come back as true.
Json::Value statusCode(int code)
{
    Json::Value result;
    result["code"] = code;
    return result;
}

// Follows one action until it reports its end, then starts a second and cancels it, checking that
// each follow-up request carries the id of its own action.
TEST_F(TessaroCorePlatformTest, AMotionIsPolledToItsEndAndAnotherIsCancelled)
{
    fake.answer("moveby", FakeReply::result(actionRecord(7, "MoveAction", 1)));
    // The two replies to the same command are consumed in the order they were queued: the first
    // poll gets code 1, the second gets code 2, which must read as finished.
    fake.answer("actionstatus", FakeReply::result(statusCode(1)));
    fake.answer("actionstatus", FakeReply::result(statusCode(2)));

    const kova::actions::MoveAction motion = platform.moveBy(kova::core::Direction(1));
    ASSERT_FALSE(motion.isEmpty());
    EXPECT_EQ(7u, motion.getActionId());
    kova::core::ActionStatus status = kova::core::ActionStatusWaitingForStart;
    // The limit of five polls keeps a wrong status from looping forever. With the replies above
    // the loop ends after two polls, which the two actionstatus entries in the expected commands
    // confirm.
    for (int poll = 0; poll < 5 && status != kova::core::ActionStatusFinished; ++poll)
        status = motion.getStatus();
    EXPECT_EQ(kova::core::ActionStatusFinished, status);

    fake.answer("moveto", FakeReply::result(actionRecord(8, "MoveAction", 1)));
    fake.answer("cancelaction", FakeReply::result(parseJson(R"({"code":0,"codestr":"done"})")));
    const kova::actions::MoveAction second = platform.moveTo(kova::core::Location(1.0, 2.0, 0.0), false, true);
    EXPECT_EQ(8u, second.getActionId());
    second.cancel();

    // The indices used below follow the expected command list: 0 is moveby, 1 is the first status
    // poll and 4 is the cancel.
    const std::vector<kova_test::FakeRequest> sent = fake.requests();
    EXPECT_EQ((std::vector<std::string>{"moveby", "actionstatus", "actionstatus", "moveto", "cancelaction"}),
              commands());
    EXPECT_EQ(1, sent[0].args["direction"].asInt());
    EXPECT_EQ(7u, sent[1].args["id"].asUInt());
    // Id 8, not 7, shows that the cancel went to the second action.
    EXPECT_EQ(8u, sent[4].args["id"].asUInt());
}

TEST_F(TessaroCorePlatformTest, TheSweepOperationsReachTheSweepPlanner)
{
    ASSERT_TRUE(platform.getSweepMotionPlanner());
    fake.answer("startsweep", FakeReply::result(actionRecord(11, "SweepAction", 4)));
    fake.answer("sweepspot", FakeReply::result(actionRecord(12, "SweepSpotAction", 5)));
    fake.answer("backhome", FakeReply::result(actionRecord(13, "BackHomeAction", 3)));
    // This reply is a bare number, not an object. 12.5 is exact in binary floating point, so the
    // plain equality check below holds.
    fake.answer("getsweeparea", FakeReply::result(Json::Value(12.5)));

    EXPECT_EQ(11u, platform.startSweep().getActionId());
    EXPECT_EQ(12u, platform.sweepSpot(kova::core::Location(1.0, 1.0, 0.0)).getActionId());
    // The name is taken from the reply's record; it is neither the method name nor the command
    // name.
    EXPECT_EQ("BackHomeAction", platform.goHome().getActionName());
    EXPECT_EQ(12.5f, platform.getSweepArea());
    EXPECT_EQ((std::vector<std::string>{"startsweep", "sweepspot", "backhome", "getsweeparea"}), commands());
}

// An action can be built from a plain record without asking the controller. Its cancel is the only
// request, and it carries the id from the record.
TEST_F(TessaroCorePlatformTest, AnActionMadeFromARecordUsesThePlatformsClient)
{
    kova::robot_platforms::detail::objects::MoveActionInfo info;
    info.id = 21;
    info.action_name = "MoveAction";
    info.action_type = 1;
    fake.answer("cancelaction", FakeReply::result(parseJson(R"({"code":0,"codestr":"done"})")));

    kova::robot_platforms::createActionFromInfo(platform, info).cancel();

    // Stops the test if nothing arrived, since the next check indexes the first request.
    ASSERT_EQ(1u, fake.requests().size());
    EXPECT_EQ(21u, fake.requests()[0].args["id"].asUInt());
}

TEST_F(TessaroCorePlatformTest, TheFeaturesComeInTheirOrder)
{
    std::vector<std::string> names;
    for (const kova::core::Feature& feature : platform.getFeatures())
        names.push_back(feature.getName());
    // Comparing whole vectors pins the order and the number of features, so adding, removing or
    // moving one fails here.
    EXPECT_EQ((std::vector<std::string>{"kova.features.location_provider", "kova.features.location_provider",
                                        "kova.features.sweep_motion_planner", "kova.features.system_resource",
                                        "kv.tessaro.features.impact_sensor", "kova.features.statistics_provider"}),
              names);
    // Index 2 is the sweep planner. The general motion planner must share its implementation
    // object, not hold one of its own.
    EXPECT_EQ(platform.getFeatures()[2].getImpl(), platform.getMotionPlanner().getImpl());
    // Listing the features and fetching a planner must not cost a request.
    EXPECT_TRUE(fake.requests().empty());
}

// Makes one or more calls per feature and checks that the platform's forwarders return the decoded
// reply.
TEST_F(TessaroCorePlatformTest, EachFeaturesForwardersReachTheirCommands)
{
    namespace is = kova::features::impact_sensor;
    const kova::core::Pose pose(kova::core::Location(1.0, 2.0, 0.0), kova::core::Rotation(0.5, 0.0, 0.0));
    // The list of walls travels inside an object under "lines", so even an empty result needs that
    // wrapper.
    Json::Value noLines;
    noLines["lines"] = kova::json::toJson(std::vector<kova::core::Line>());
    fake.answer("getwalls", FakeReply::result(noLines));
    fake.answer("getpose", FakeReply::result(kova::json::toJson(pose)));
    // The parameter value is a JSON string, and it is expected back as the text "7".
    fake.answer("getsystemparameter", FakeReply::result(Json::Value("7")));
    fake.answer("getsensorvalue", FakeReply::result(parseJson(R"({"time":7,"value":-0.25})")));
    fake.answer("getstatistics", FakeReply::result(Json::Value(12.5)));

    EXPECT_TRUE(platform.getWalls().empty());
    EXPECT_EQ(pose, platform.getPose());
    EXPECT_EQ("7", platform.getSystemParameter("volume"));
    // The return value only tells whether the reading succeeded; the reading itself is written to
    // this variable. -0.25 is exact in binary, so it can be compared for equality.
    is::ImpactSensorValue value;
    EXPECT_TRUE(platform.getSensorValue(3, value));
    EXPECT_EQ(-0.25f, value.value);
    EXPECT_EQ(12.5f, platform.getStatisticFloat());
    EXPECT_EQ((std::vector<std::string>{"getwalls", "getpose", "getsystemparameter", "getsensorvalue",
                                        "getstatistics"}),
              commands());
}

// Some arguments are settled before anything is sent. The first half shows those cases, the second
// half the nearest ones that do produce a request.
TEST_F(TessaroCorePlatformTest, TheGuardsAnswerWithoutARequest)
{
    namespace sr = kova::features::system_resource;
    const sr::NetworkMode station = sr::NetworkMode(1);
    // Adding no walls counts as success, because there is nothing to do.
    EXPECT_TRUE(platform.addWalls({}));
    // This mode needs a non-empty "ssid". The three calls leave out all options, give an empty
    // one, and give options without that key.
    EXPECT_FALSE(platform.configureNetwork(station, {}));
    EXPECT_FALSE(platform.configureNetwork(station, {{"ssid", ""}, {"password", "x"}}));
    EXPECT_FALSE(platform.configureNetwork(station, {{"name", "lab"}}));
    EXPECT_TRUE(fake.requests().empty());

    // From here on any request is answered with code 1, so the calls below need no queued replies
    // of their own.
    fake.respond([](const kova_test::FakeRequest&) {
        return std::vector<FakeReply>{FakeReply::result(statusCode(1))};
    });
    // An "ssid" alone is enough; the password may be left out.
    EXPECT_TRUE(platform.configureNetwork(station, {{"ssid", "lab"}}));
    // Mode 0 has no such requirement, so empty options are sent.
    EXPECT_TRUE(platform.configureNetwork(sr::NetworkMode(0), {}));
    // Unlike addWalls, addLines sends a request even for an empty list. It uses the addwalls
    // command as well, which is why that name is expected twice below.
    EXPECT_TRUE(platform.addLines(kova::features::artifact_provider::ArtifactUsage(0), {}));
    EXPECT_TRUE(platform.addWalls({kova::core::Line(kova::core::Point(0, 0), kova::core::Point(1, 1), 4)}));
    EXPECT_EQ((std::vector<std::string>{"confignetwork", "confignetwork", "addwalls", "addwalls"}), commands());
}

TEST_F(TessaroCorePlatformTest, TheImplementationsOwnOperationsGoThroughItsClient)
{
    // These operations are called on the implementation itself. The cast gives a null pointer if
    // the type differs, and the assertion below then stops the test before it is used.
    const boost::shared_ptr<kova::robot_platforms::detail::TessaroCorePlatformImpl> impl =
        boost::dynamic_pointer_cast<kova::robot_platforms::detail::TessaroCorePlatformImpl>(platform.getImpl());
    ASSERT_TRUE(impl);
    fake.answer("getmovementenable", FakeReply::result(statusCode(1)));
    // The configuration arrives as a string that itself contains JSON, and getRobotConfig must
    // return that text unparsed.
    fake.answer("getrobotconfig", FakeReply::result(Json::Value("{\"a\":1}")));
    fake.answer("getbinaryconfig", FakeReply::result(Json::Value("AAEC")));
    fake.answer("updaterobotconfig", FakeReply::result(statusCode(1)));

    EXPECT_TRUE(impl->createMovementController()->getMovementEnable());
    // Creating this provider sends nothing, so it has no entry in the expected commands.
    EXPECT_TRUE(impl->createDiagnosisProvider());
    EXPECT_EQ("{\"a\":1}", impl->getRobotConfig());
    EXPECT_EQ("AAEC", impl->getBinaryConfig());
    EXPECT_TRUE(impl->updateRobotConfig(parseJson(R"({"a":2})")));
    EXPECT_EQ((std::vector<std::string>{"getmovementenable", "getrobotconfig", "getbinaryconfig", "updaterobotconfig"}),
              commands());
}

TEST_F(TessaroCorePlatformTest, TheFirmwareUpdateOperationsSendTheirCommands)
{
    fake.answer("getfirmwareinfo",
                FakeReply::result(parseJson(R"({"current_version":"1.0","new_version":"1.1",
                                              "new_version_change_log":"fixes","new_version_release_date":"today"})")));
    fake.answer("startfirmwareupdate", FakeReply::result(parseJson(R"({"code":1})")));
    fake.answer("getfirmwareprogress",
                FakeReply::result(parseJson(R"({"current_step":2,"current_step_name":"flash",
                                              "current_step_progess":50,"total_steps":3,"status":1})")));

    // One field is enough to show that the reply was decoded into the right record; the others are
    // not compared.
    EXPECT_EQ("1.1", platform.getUpdateInfo().new_version);
    EXPECT_TRUE(platform.startFirmwareUpdate());
    EXPECT_EQ("flash", platform.getUpdateProgress().current_step_name);
    EXPECT_EQ((std::vector<std::string>{"getfirmwareinfo", "startfirmwareupdate", "getfirmwareprogress"}), commands());
}

// Separates what still works on a closed connection from what must fail, and checks that the
// failures come without waiting.
TEST_F(TessaroCorePlatformTest, AfterDisconnectEveryRequestFailsAtOnce)
{
    platform.disconnect();
    // Waits until the controller has seen the close, so the checks below do not race with the
    // shutdown.
    ASSERT_TRUE(fake.waitForPeerClose());

    // None of the calls from here to configureNetwork needs the controller: they return the
    // version, objects already held, or the answer of a guard that runs before any request.
    EXPECT_EQ("2.5.0_dev", platform.getSDKVersion());
    EXPECT_TRUE(platform.getClient());
    EXPECT_EQ(6u, platform.getFeatures().size());
    EXPECT_TRUE(platform.getSweepMotionPlanner());
    EXPECT_TRUE(platform.addWalls({}));
    EXPECT_FALSE(platform.configureNetwork(kova::features::system_resource::NetworkMode(1), {}));
    // These calls all need a reply, so each must throw ConnectionFailException on the closed
    // connection.
    const std::vector<std::function<void()>> requests = {
        [&] { platform.moveBy(kova::core::Direction(0)); },
        [&] { platform.startSweep(); },
        [&] { platform.getWalls(); },
        [&] { platform.getPose(); },
        [&] { platform.getBatteryPercentage(); },
        [&] { platform.getStatisticInt(); },
        [&] { platform.getLayeredMap(); },
        [&] { platform.setLayeredMap(kova::robot_platforms::objects::LayeredMap(), kova::core::Pose()); },
        [&] { platform.getUpdateInfo(); },
        [&] { platform.startFirmwareUpdate(); },
        [&] { platform.getUpdateProgress(); },
    };
    // The time is measured over all eleven calls together, so a single one waiting for its full
    // time-out would exceed the limit.
    const auto start = std::chrono::steady_clock::now();
    for (const auto& request : requests)
        EXPECT_THROW(request(), rp::ConnectionFailException);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)); // none waited out its 30 s
    EXPECT_TRUE(fake.requests().empty());
}

TEST_F(TessaroCorePlatformTest, TwoConnectsGiveTwoIndependentConnections)
{
    const TessaroCorePlatform second = TessaroCorePlatform::connect("127.0.0.1", fake.port(), kConnectTimeoutMs);
    // The fixture's own connection is the first of the two.
    ASSERT_TRUE(fake.waitForConnections(2));
    EXPECT_NE(platform.getClient(), second.getClient());

    // Only the second connection is closed. If the two shared a client, the first platform's
    // update below would fail as well.
    second.disconnect();
    // One reply is enough: the first platform consumes it, and the call on the closed connection
    // must throw instead of getting an answer.
    fake.answer("startfirmwareupdate", FakeReply::result(parseJson(R"({"code":1})")));
    EXPECT_TRUE(platform.startFirmwareUpdate());
    EXPECT_THROW(second.startFirmwareUpdate(), rp::ConnectionFailException);
}

} // namespace
