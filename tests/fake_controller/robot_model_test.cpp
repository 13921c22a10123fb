/*
 * Drives RobotModel directly with a hand-moved clock, so three seconds of run time pass without
 * waiting. The fixture's clock lambda reads now_ at each call, and the tests step now_ between
 * requests to place an action before or at its end. A separate test covers the port of the fake
 * controller itself.
 */
#include "robot_model.h"

#include <gtest/gtest.h>

#include <boost/system/system_error.hpp>

namespace {

using kova_test::FakeRequest;
using kova_test::RobotModel;
using Clock = std::chrono::steady_clock;

FakeRequest request(const std::string& command, const Json::Value& args = Json::Value())
{
    FakeRequest r;
    r.command = command;
    r.args = args;
    return r;
}

Json::Value idArgs(Json::UInt id)
{
    Json::Value args;
    args["id"] = id;
    return args;
}

class RobotModelTest : public ::testing::Test
{
protected:
    Clock::time_point now_{};
    // The lambda captures this rather than a time, so a change to now_ shows in the next answer.
    RobotModel robot_{[this]() { return now_; }, std::chrono::seconds(3)};

    int statusOf(Json::UInt id) { return robot_.answer(request("actionstatus", idArgs(id)))["code"].asInt(); }
};

TEST_F(RobotModelTest, MotionsStartNumberedMoveActionsThatRunThenFinish)
{
    const Json::Value first = robot_.answer(request("moveby"));
    EXPECT_EQ(first["id"].asUInt(), 1u);
    EXPECT_EQ(first["action_name"].asString(), "MoveAction");
    EXPECT_EQ(first["action_type"].asInt(), 1);
    EXPECT_EQ(first["timestamp"].asInt(), 0);
    EXPECT_EQ(robot_.answer(request("moveto"))["id"].asUInt(), 2u);

    EXPECT_EQ(statusOf(1), 1);
    now_ += std::chrono::milliseconds(2999);
    EXPECT_EQ(statusOf(1), 1);
    // This step reaches exactly 3000 ms, where the elapsed time is no longer less than the run
    // time.
    now_ += std::chrono::milliseconds(1);
    EXPECT_EQ(statusOf(1), 2);
}

TEST_F(RobotModelTest, CancelStopsARunningActionOnly)
{
    robot_.answer(request("moveby"));
    robot_.answer(request("moveby"));
    EXPECT_EQ(robot_.answer(request("cancelaction", idArgs(1)))["codestr"].asString(), "done");
    EXPECT_EQ(statusOf(1), 4);
    now_ += std::chrono::seconds(3);
    EXPECT_EQ(statusOf(1), 4);
    // Action 2 has already run its 3 seconds, so this cancel changes nothing and the status stays
    // 2, not 4.
    robot_.answer(request("cancelaction", idArgs(2)));
    EXPECT_EQ(statusOf(2), 2);
}

TEST_F(RobotModelTest, UnknownActionsAreInvalidArgumentsAndOtherCommandsDone)
{
    robot_.answer(request("moveby"));
    // Only id 1 exists; ids 2 and 0 miss the map, null args hold no id, and a bare string is not
    // an object.
    const Json::Value unknownIds[] = {idArgs(2), idArgs(0), Json::Value(), Json::Value("1")};
    for (const Json::Value& args : unknownIds) {
        for (const char* command : {"actionstatus", "cancelaction"}) {
            const Json::Value result = robot_.answer(request(command, args));
            EXPECT_EQ(result["code"].asInt(), 0) << command;
            EXPECT_EQ(result["codestr"].asString(), "invalid_arguments") << command;
        }
    }
    const Json::Value done = robot_.answer(request("getpose"));
    EXPECT_EQ(done["code"].asInt(), 0);
    EXPECT_EQ(done["codestr"].asString(), "done");
}

TEST(FakeControllerPort, ATakenPortIsAnError)
{
    kova_test::FakeController first;
    // The first controller must still be alive here, since it holds the port that the second asks
    // for.
    EXPECT_THROW(kova_test::FakeController second(first.port()), boost::system::system_error);
}

} // namespace
