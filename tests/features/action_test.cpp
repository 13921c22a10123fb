// Move and sweep actions over the controller, and the factory that makes them of records.
#include "controller_fixture.h"

#include "support/json_text.h"

#include <kova/actions/move_action.h>
#include <kova/actions/sweep_move_action.h>
#include <kova/robot_platforms/detail/tessaro_action_factory.h>
#include <kova/robot_platforms/detail/tessaro_move_action_impl.h>
#include <kova/robot_platforms/detail/tessaro_sweep_action_impl.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kova::actions::MoveAction;
using kova::actions::SweepMoveAction;
using kova::core::Rectangle;
using kova::robot_platforms::detail::TessaroMoveActionImpl;
using kova::robot_platforms::detail::actionToInfo;
using kova::robot_platforms::detail::createActionFromInfo;
using kova::robot_platforms::detail::objects::MoveActionInfo;
using kova_test::FakeReply;
using kova_test::compactJson;
using kova_test::parseJson;
namespace lp = kova::features::location_provider;

using ActionTest = kova_test::ControllerFixture;

MoveActionInfo record(std::uint32_t id, const std::string& name, int type)
{
    MoveActionInfo info;
    // The nonzero timestamp lets the actionToInfo test show that it is not carried back: 99 goes
    // in and 0 comes out.
    info.timestamp = 99;
    info.id = id;
    info.action_name = name;
    info.action_type = type;
    return info;
}

// The name of a known action type, or null.
const char* nameOfType(int type)
{
    // Indexed by type, so the order is fixed; slot 0 is a filler that the range check below keeps
    // out of reach.
    static const char* const names[] = {nullptr, "MoveAction", "RotateAction", "BackHomeAction", "SweepAction",
                                        "SweepSpotAction", "KeypointsMoveAction", "RecoverLocalizationAction"};
    return type >= 1 && type <= 7 ? names[type] : nullptr;
}

TEST_F(ActionTest, FactoryDecidesByTypeThenByNameAndSendsNothing)
{
    // Types 0, 8 and 9 have no known name, so they make the factory fall back on the record's
    // name; 1 to 7 must ignore it. Type 1 named "SweepAction" is thus a plain move, while type 0
    // with that name is a sweep.
    for (int type = 0; type <= 9; ++type) {
        for (const std::string name : {"", "SweepAction", "ParkAction"}) {
            for (const std::uint32_t id : {0u, 42u}) {
                SCOPED_TRACE("type " + std::to_string(type) + ", name \"" + name + "\", id " + std::to_string(id));
                const MoveAction action = createActionFromInfo(client, record(id, name, type));
                const char* known = nameOfType(type);
                // With neither a known type nor a name there is nothing to build, and the result
                // has no implementation whatever the id.
                if (!known && name.empty()) {
                    EXPECT_FALSE(action.getImpl());
                    EXPECT_TRUE(action.isEmpty());
                    continue;
                }
                ASSERT_TRUE(action.getImpl());
                EXPECT_EQ(known ? std::string(known) : name, action.getActionName());
                const bool sweep = type == 4 || type == 5 || (!known && name == "SweepAction");
                // fromAction gives a handle that tests false when the action is not of a sweep
                // kind, so the cast to bool is the check.
                EXPECT_EQ(sweep, static_cast<bool>(SweepMoveAction::fromAction(action)));
                EXPECT_EQ(id, action.getActionId());
                // Id 0 counts as empty even though an implementation exists, so isEmpty and
                // getImpl answer different questions.
                EXPECT_EQ(id == 0, action.isEmpty());
                EXPECT_EQ(0.0f, action.getFloatValue());
            }
        }
    }
    // The name is left empty here: type 4 alone is enough for a sweep.
    const SweepMoveAction sweep = SweepMoveAction::fromAction(createActionFromInfo(client, record(42, "", 4)));
    EXPECT_EQ(std::vector<lp::MapType>{lp::MapTypeBitmapMap}, sweep.getAvailableMaps());

    // The first request that reaches the fake is the one sent now.
    sweep.getStatus();
    // A count of 1 covers the whole test: the 60 factory calls of the loop, the one above and
    // getAvailableMaps must have sent nothing.
    EXPECT_EQ(1u, fake.requests().size());
    EXPECT_EQ("actionstatus", requestAfter(0).command);
}

TEST_F(ActionTest, ActionToInfoNamesBackTheFirstFiveTypes)
{
    // A handle without an implementation converts to a record with id 0, type 0 and no name rather
    // than failing.
    const MoveActionInfo none = actionToInfo(MoveAction());
    EXPECT_EQ(0u, none.id);
    EXPECT_EQ("", none.action_name);
    EXPECT_EQ(0, none.action_type);

    // Indexed by the type that went in: 1 to 5 come back unchanged, 6 and 7 come back as 8 with
    // their names kept. The loop does not read slot 0.
    const int expectedTypes[] = {0, 1, 2, 3, 4, 5, 8, 8};
    for (int type = 1; type <= 7; ++type) {
        SCOPED_TRACE(nameOfType(type));
        const MoveActionInfo info = actionToInfo(createActionFromInfo(client, record(7, "", type)));
        EXPECT_EQ(7u, info.id);
        EXPECT_EQ(nameOfType(type), info.action_name);
        EXPECT_EQ(expectedTypes[type], info.action_type);
        EXPECT_EQ(0, info.timestamp);
    }
    // An action known only by its name gets 8 too, so after the conversion only the name tells
    // such actions apart.
    EXPECT_EQ(8, actionToInfo(createActionFromInfo(client, record(7, "ParkAction", 0))).action_type);
}

struct RequestRow
{
    std::string name;
    std::function<void(const SweepMoveAction&)> call; // checks the decoded result itself
    std::string command;
    std::string args;
};

TEST_F(ActionTest, EveryRequestSendsItsCommandWithTheActionsId)
{
    // The rows share one sweep handle made from a record with id 42, so this fragment recurs in
    // the expected arguments of all but the two map requests.
    const std::string id = R"("id":42)";
    const std::vector<RequestRow> rows = {
        {"getStatus", [](const SweepMoveAction& a) { EXPECT_EQ(kova::core::ActionStatusFinished, a.getStatus()); },
         "actionstatus", "{" + id + "}"},
        {"getStage", [](const SweepMoveAction& a) { EXPECT_EQ("cleaning", a.getStage()); }, "actionstage",
         "{" + id + "}"},
        {"cancel", [](const SweepMoveAction& a) { a.cancel(); }, "cancelaction", "{" + id + "}"},
        {"getReason", [](const SweepMoveAction& a) { EXPECT_EQ("blocked", a.getReason()); }, "getactionreason",
         "{" + id + "}"},
        {"getRemainingPath", [](const SweepMoveAction& a) { EXPECT_EQ(2u, a.getRemainingPath().getPoints().size()); },
         "getremainingpath", "{" + id + "}"},
        {"getRemainingMilestones",
         [](const SweepMoveAction& a) { EXPECT_EQ(2u, a.getRemainingMilestones().getPoints().size()); },
         "getremainingmilestones", "{" + id + "}"},
        {"getRuntime", [](const SweepMoveAction& a) { EXPECT_EQ(17, a.getRuntime()); }, "getruntime", "{" + id + "}"},
        {"pause", [](const SweepMoveAction& a) { a.pause(); }, "pauseaction", "{" + id + "}"},
        {"resume", [](const SweepMoveAction& a) { a.resume(); }, "resumeaction", "{" + id + "}"},
        {"getSweepTime", [](const SweepMoveAction& a) { EXPECT_EQ(120, a.getSweepTime()); }, "getsweeptimebyid",
         "{" + id + "}"},
        {"getSweepArea", [](const SweepMoveAction& a) { EXPECT_EQ(3.5f, a.getSweepArea()); }, "getsweepareabyid",
         "{" + id + "}"},
        {"getMap asks for the sweep map",
         [](const SweepMoveAction& a) {
             // The bytes are those of the fixture's default map. The map type passed in shows up
             // only as "type", 1 here and 0 in the next row, while "kind" stays 10 in both.
             EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3, 4}),
                       a.getMap(lp::MapTypePointsMap, Rectangle(-1, 2, 3.5f, 4)).getMapData());
         },
         "getmapdata", R"({"area":{"height":4.0,"width":3.5,"x":-1.0,"y":2.0},"kind":10,"partially":false,"type":1})"},
        {"getKnownArea asks for the sweep map",
         [](const SweepMoveAction& a) { EXPECT_EQ(Rectangle(1, 2, 3, 4), a.getKnownArea(lp::MapTypeBitmapMap)); },
         "getknownarea", R"({"kind":10,"partially":false,"type":0})"},
    };
    const SweepMoveAction sweep = SweepMoveAction::fromAction(createActionFromInfo(client, record(42, "", 4)));
    // A failed conversion stops the test here, before the rows call through an empty handle.
    ASSERT_TRUE(sweep);
    for (const RequestRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The count before the call is the index of the request that the call sends, so a row need
        // not know how many went before it.
        const std::size_t before = fake.requests().size();
        row.call(sweep);
        const kova_test::FakeRequest request = requestAfter(before);
        EXPECT_EQ(row.command, request.command);
        EXPECT_EQ(row.args, compactJson(request.args));
    }
}

TEST_F(ActionTest, MoveActionAndSweepActionAskTheSameForTheSameRecord)
{
    const MoveAction move = createActionFromInfo(client, record(42, "", 1));
    const MoveAction sweep = createActionFromInfo(client, record(42, "", 4));
    // The fixture answers actionstatus with code 2, so waitUntilDone ends at its first poll and
    // each action sends three requests: status, cancel, status.
    for (const MoveAction& action : {move, sweep}) {
        const std::size_t before = fake.requests().size();
        EXPECT_EQ(kova::core::ActionStatusFinished, action.getStatus());
        action.cancel();
        EXPECT_EQ(kova::core::ActionStatusFinished, action.waitUntilDone());
        EXPECT_EQ("actionstatus", requestAfter(before).command);
        EXPECT_EQ("cancelaction", requestAfter(before + 1).command);
        EXPECT_EQ("actionstatus", requestAfter(before + 2).command);
        EXPECT_EQ(R"({"id":42})", compactJson(requestAfter(before + 2).args));
    }
}

TEST_F(ActionTest, WaitUntilDonePollsUntilAFinalStatusPausingBetweenPolls)
{
    // The recorder takes the place of sleeping, so the test waits for no real time and the pauses
    // can be counted.
    std::vector<int> pauses;
    const MoveAction action(boost::make_shared<TessaroMoveActionImpl>(
        client, 42, "MoveAction", [&pauses](int milliseconds) { pauses.push_back(milliseconds); }));
    // The answers are used up one per request: 1 and 1 keep the wait going, 2 ends it. Three polls
    // have two gaps, hence two pauses of 1000 ms and none after the final status.
    for (const int code : {1, 1, 2}) {
        Json::Value status;
        status["code"] = code;
        fake.answer("actionstatus", FakeReply::result(status));
    }
    EXPECT_EQ(kova::core::ActionStatusFinished, action.waitUntilDone());
    EXPECT_EQ(3u, fake.requests().size());
    EXPECT_EQ((std::vector<int>{1000, 1000}), pauses);

    // Stopped and error end the wait as well; a paused action goes on being polled.
    for (const int code : {3, 0, 4, 5}) {
        Json::Value status;
        status["code"] = code;
        fake.answer("actionstatus", FakeReply::result(status));
    }
    // Uses up 3, 0 and 4, pausing after 3 and after 0; the next wait gets 5 at once and does not
    // pause. With the two pauses from before, that makes four.
    EXPECT_EQ(kova::core::ActionStatusStopped, action.waitUntilDone());
    EXPECT_EQ(kova::core::ActionStatusError, action.waitUntilDone());
    EXPECT_EQ(4u, pauses.size());
}

TEST_F(ActionTest, AFailedPollEndsTheWaitWithItsException)
{
    int pauses = 0;
    const MoveAction action(boost::make_shared<TessaroMoveActionImpl>(client, 42, "MoveAction",
                                                                      [&pauses](int) { ++pauses; }));
    fake.answer("actionstatus", FakeReply::result(parseJson(R"({"code":1})")));
    // Code 0 alone goes on being polled, as the test above shows; it is the codestr that turns
    // this reply into an exception.
    fake.answer("actionstatus", FakeReply::result(parseJson(R"({"code":0,"codestr":"unsupported_command"})")));
    EXPECT_THROW(action.waitUntilDone(), kova::robot_platforms::UnsupportedCommandException);
    // The one pause follows the first poll; the failed poll leaves the wait before another.
    EXPECT_EQ(1, pauses);
}

} // namespace
