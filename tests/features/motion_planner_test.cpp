// The motion planner facade over the sweep planner over the controller: the options each
// motion builds, the command it reaches, and the action or path it returns.
#include "controller_fixture.h"

#include "support/json_text.h"

#include <kova/features/motion_planner.h>
#include <kova/features/sweep_motion_planner.h>
#include <kova/robot_platforms/detail/tessaro_motion_planner_impl.h>
#include <kova/robot_platforms/detail/tessaro_sweep_motion_planner_impl.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include <boost/make_shared.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kova::actions::MoveAction;
using kova::actions::SweepMoveAction;
using kova::core::Direction;
using kova::core::Feature;
using kova::core::Location;
using kova::core::Rectangle;
using kova::core::Rotation;
using kova::features::MotionPlanner;
using kova::features::SweepMotionPlanner;
using kova::robot_platforms::detail::TessaroMotionPlannerImpl;
using kova::robot_platforms::detail::TessaroSweepMotionPlannerImpl;
using kova_test::FakeReply;
using kova_test::actionRecord;
using kova_test::compactJson;
using kova_test::parseJson;
namespace mp = kova::features::motion_planner;

using MotionPlannerTest = kova_test::ControllerFixture;

// Without a second argument speed_ratio stays boost::none, which the comparisons below tell apart
// from a ratio of 0.
mp::MoveOptions options(int flags, boost::optional<double> speedRatio = boost::none)
{
    mp::MoveOptions result;
    result.flags = flags;
    result.speed_ratio = speedRatio;
    return result;
}

// One motion call with two sets of expectations: what the planner hands to the client (operation,
// points, options, value) and which command then reaches the fake controller.
struct MotionRow
{
    std::string name;
    // Takes the planner as a parameter, so the table can be built before the planner exists.
    std::function<MoveAction(const MotionPlanner&)> call;
    std::string operation; // as RecordingClient names it
    // Empty for motions that take no locations.
    std::vector<Location> points;
    mp::MoveOptions options;
    double value; // yaw, direction, theta or rotation yaw
    std::string command;
};

// The bool forms of moveTo turn appending into flag 1 and milestone into flag 2, so (true, true)
// gives 3 and (false, false) gives 0. The four results select four commands: 3 is movewithappend,
// 1 movewithappendtargets, 2 moveto and 0 movetotargets. The rows that pass MoveOptions to moveTo
// expect moveto even though flag 1 is set in them.
TEST_F(MotionPlannerTest, EveryMotionBuildsItsOptionsAndReachesItsCommand)
{
    const Location one(1.5, -2.0, 0.0);
    const std::vector<Location> two{Location(1.0, 2.0, 0.0), Location(3.0, 4.0, 0.0)};
    const Rotation turn(0.75, 0.0, 0.0);
    // Three more option flags, used to show that an options argument passes through unaltered.
    const int further = mp::MoveOptionNoSmooth | mp::MoveOptionPrecise | mp::MoveOptionWithYaw;
    // Speeds and angles such as 0.25, -0.5 and 1.25 are exact in binary, so a float widened to
    // double still compares equal. A value like 0.1 would not do, since 0.1f as a double differs
    // from 0.1. Direction(-4) has to arrive as -4, neither clamped nor refused.
    const std::vector<MotionRow> rows = {
        {"list, appending and milestone", [&](const MotionPlanner& p) { return p.moveTo(two, true, true); },
         "moveTo", two, options(3), 0.0, "movewithappend"},
        {"list, appending", [&](const MotionPlanner& p) { return p.moveTo(two, true, false); },
         "moveTo", two, options(1), 0.0, "movewithappendtargets"},
        {"list, milestone", [&](const MotionPlanner& p) { return p.moveTo(two, false, true); },
         "moveTo", two, options(2), 0.0, "moveto"},
        {"list, neither", [&](const MotionPlanner& p) { return p.moveTo(two, false, false); },
         "moveTo", two, options(0), 0.0, "movetotargets"},
        {"one location, milestone (the go-to button)",
         [&](const MotionPlanner& p) { return p.moveTo(one, false, true); }, "moveTo", {one}, options(2), 0.0,
         "moveto"},
        {"list with options keeps flags, speed and yaw",
         [&](const MotionPlanner& p) { return p.moveTo(two, options(further | 1, 0.25), -0.5f); }, "moveTo", two,
         options(further | 1, 0.25), -0.5, "moveto"},
        {"one location with options keeps flags, speed and yaw",
         [&](const MotionPlanner& p) { return p.moveTo(one, options(0x7f, 0.75), 1.25f); }, "moveTo", {one},
         options(0x7f, 0.75), 1.25, "moveto"},
        {"direction alone (the direction buttons)", [&](const MotionPlanner& p) { return p.moveBy(Direction(3)); },
         "moveBy direction", {}, options(0), 3.0, "moveby"},
        {"direction with options, out of range",
         [&](const MotionPlanner& p) { return p.moveBy(Direction(-4), options(further, 0.5)); }, "moveBy direction",
         {}, options(further, 0.5), -4.0, "moveby"},
        {"theta", [&](const MotionPlanner& p) { return p.moveBy(0.25f, options(further)); }, "moveBy theta", {},
         options(further), 0.25, "moveby"},
        {"rotateTo alone", [&](const MotionPlanner& p) { return p.rotateTo(turn); }, "rotateTo", {}, options(0), 0.75,
         "rotateto"},
        {"rotateTo with options", [&](const MotionPlanner& p) { return p.rotateTo(turn, options(1, 0.5)); },
         "rotateTo", {}, options(1, 0.5), 0.75, "rotateto"},
        {"rotate alone", [&](const MotionPlanner& p) { return p.rotate(turn); }, "rotate", {}, options(0), 0.75,
         "rotate"},
        {"rotate with options", [&](const MotionPlanner& p) { return p.rotate(turn, options(further)); }, "rotate",
         {}, options(further), 0.75, "rotate"},
    };
    // A plain MotionPlanner handle over the sweep implementation, so the general motions are
    // tested through the derived planner.
    const MotionPlanner planner(boost::make_shared<TessaroSweepMotionPlannerImpl>(client));
    for (const MotionRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what the row before recorded; otherwise a call that did not reach the client
        // could pass on old data.
        client->last = kova_test::RecordedMotion();
        // The fake keeps the requests of earlier rows, so a row's own request is found by the
        // count taken before its call.
        const std::size_t before = fake.requests().size();
        const MoveAction action = row.call(planner);
        EXPECT_EQ(row.operation, client->last.operation);
        EXPECT_EQ(row.points, client->last.points);
        EXPECT_EQ(row.options.flags, client->last.options.flags);
        // Two optionals are equal when both are empty or both hold equal values, so a default
        // speed added along the way would fail here.
        EXPECT_EQ(row.options.speed_ratio, client->last.options.speed_ratio);
        EXPECT_EQ(row.value, client->last.value);
        EXPECT_EQ(row.command, requestAfter(before).command);
        EXPECT_EQ(kActionId, action.getActionId());
        EXPECT_EQ("MoveAction", action.getActionName());
    }
}

// Requests are checked by absolute index, 0 to 3, which holds because each of the four planner
// calls sends one request and reading an action's identifier sends none. Inserting another call
// that sends something shifts the later indexes.
TEST_F(MotionPlannerTest, QueriesAndRecoverySendTheirArgumentsUnchanged)
{
    const MotionPlanner planner(boost::make_shared<TessaroSweepMotionPlannerImpl>(client));

    EXPECT_EQ(kActionId,
              planner.recoverLocalization(Rectangle(1.0f, 2.0f, 3.5f, 4.5f), mp::RecoverLocalizationOptions(30))
                  .getActionId());
    EXPECT_EQ("recoverlocalization", requestAfter(0).command);
    // Json::Value keeps object keys sorted, hence area before options and height before width in
    // the expected text.
    EXPECT_EQ(R"({"area":{"height":4.5,"width":3.5,"x":1.0,"y":2.0},"options":{"max_recover_time":30}})",
              compactJson(requestAfter(0).args));

    EXPECT_EQ(kActionId, planner.getCurrentAction().getActionId());
    EXPECT_EQ("getcurrentaction", requestAfter(1).command);

    // This test sets no answer for searchpath, so the two points come from the reply the fixture
    // has ready.
    const mp::Path path = planner.searchPath(Location(1.5, -2.0, 0.0));
    EXPECT_EQ((std::vector<Location>{Location(1, 2, 0), Location(3, 4, 0)}), path.getPoints());
    EXPECT_EQ("searchpath", requestAfter(2).command);
    // Only x and y of the target are sent; z is left out of the arguments.
    EXPECT_EQ(R"({"x":1.5,"y":-2.0})", compactJson(requestAfter(2).args));

    // The count of -1 goes out as it stands, and an empty point array gives an empty path rather
    // than an error.
    fake.answer("getrobottrack", FakeReply::result(parseJson(R"({"path_points":[]})")));
    EXPECT_TRUE(planner.getRobotTrack(-1).getPoints().empty());
    EXPECT_EQ(R"({"count":-1})", compactJson(requestAfter(3).args));
}

// Replaces one moveTo overload and checks that calls to the other forms end up in it. This holds
// only while the base class forwards through a virtual call instead of sending the command from
// each form itself.
TEST_F(MotionPlannerTest, ForwardingFormsCallTheirTargetThroughTheVirtualTable)
{
    // A planner that replaces the list form receives what every other moveTo form builds.
    struct Redirected : TessaroMotionPlannerImpl
    {
        using TessaroMotionPlannerImpl::TessaroMotionPlannerImpl;
        using TessaroMotionPlannerImpl::moveTo;
        // Declaring one moveTo here would hide the inherited overloads of that name; the
        // using-declaration keeps them visible.
        MoveAction moveTo(const std::vector<Location>& locations, const mp::MoveOptions& options, float yaw) override
        {
            // std::to_string prints a float with six decimals, so a yaw of 0.5 is recorded as
            // 0.500000, after the point count and the flags.
            seen.push_back(std::to_string(locations.size()) + " " + std::to_string(options.flags) + " " +
                           std::to_string(yaw));
            return MoveAction();
        }
        std::vector<std::string> seen;
    };
    // This pointer keeps the concrete type at hand, so seen can be read after the calls made
    // through the handle.
    const boost::shared_ptr<Redirected> impl = boost::make_shared<Redirected>(client);
    const MotionPlanner planner(impl);
    // A single location becomes a list of one and a missing yaw becomes 0, so (true, false)
    // records "1 1 0.000000". Three points with (false, true) record "3 2 0.000000", and explicit
    // options keep their flags 5 and yaw 0.5.
    planner.moveTo(Location(1, 2, 0), true, false);
    planner.moveTo(std::vector<Location>(3), false, true);
    planner.moveTo(Location(1, 2, 0), options(5), 0.5f);
    EXPECT_EQ((std::vector<std::string>{"1 1 0.000000", "3 2 0.000000", "1 5 0.500000"}), impl->seen);
    // The override sends nothing, so a request here would mean that one of the forms bypassed it.
    EXPECT_TRUE(fake.requests().empty());
}

// One call on the sweep planner, together with the action type number put into the controller's
// reply and the action expected from it.
struct SweepRow
{
    std::string name;
    std::string command;
    int replyType;
    std::function<MoveAction(const SweepMotionPlanner&)> call;
    bool sweep;           // the result is a sweep action
    std::string expected; // its name; empty: an empty action
};

// The two startSweep rows differ only in the reply's type number: 4 gives a SweepAction, while 1
// gives an empty action instead of an exception. Type 5 for sweepSpot gives a SweepSpotAction and
// type 3 for goHome a BackHomeAction. The text "ignored" in the record must not turn up as the
// action's name.
TEST_F(MotionPlannerTest, SweepsAndGoingHomeGiveTheActionsOfTheirRecords)
{
    const std::vector<SweepRow> rows = {
        {"startSweep, type 4", "startsweep", 4, [](const SweepMotionPlanner& p) { return p.startSweep(); }, true,
         "SweepAction"},
        {"startSweep, type 1", "startsweep", 1, [](const SweepMotionPlanner& p) { return p.startSweep(); }, false, ""},
        {"sweepSpot, type 5", "sweepspot", 5,
         [](const SweepMotionPlanner& p) { return p.sweepSpot(Location(1.5, -2.0, 0.0)); }, true, "SweepSpotAction"},
        {"goHome, type 3", "backhome", 3, [](const SweepMotionPlanner& p) { return p.goHome(); }, false,
         "BackHomeAction"},
    };
    // Starts from a generic Feature and casts it, so the sweeps also prove that the cast planner
    // is usable.
    const Feature feature(boost::make_shared<TessaroSweepMotionPlannerImpl>(client));
    const SweepMotionPlanner planner = feature.cast<SweepMotionPlanner>();
    // The calls below need an implementation behind the planner, so the test stops here if the
    // cast came back empty.
    ASSERT_TRUE(planner);
    for (const SweepRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = fake.requests().size();
        // Set anew for each row, because the two startSweep rows need different replies to the
        // same command.
        fake.answer(row.command, FakeReply::result(actionRecord(kActionId, "ignored", row.replyType)));
        const MoveAction action = row.call(planner);
        EXPECT_EQ(row.command, requestAfter(before).command);
        EXPECT_EQ(row.expected.empty(), action.isEmpty());
        // fromAction gives an empty handle for an action of another kind. The goHome row shows the
        // difference: its action has a name and is not empty, yet it is no sweep action.
        EXPECT_EQ(row.sweep, static_cast<bool>(SweepMoveAction::fromAction(action)));
        if (!row.expected.empty()) {
            EXPECT_EQ(row.expected, action.getActionName());
        }
    }
    // Index 2 belongs to sweepSpot, the third row, as each row sends one request; a new row above
    // it would move the index. The spot is wrapped in a point object that holds x and y only.
    EXPECT_EQ(R"({"point":{"x":1.5,"y":-2.0}})", compactJson(fake.requests()[2].args));
    EXPECT_EQ(12.25f, planner.getSweepArea());
}

TEST_F(MotionPlannerTest, NamesDescriptionsAndFlagsOfThePlanners)
{
    struct NameRow
    {
        // Held as the base handle, so both planners fit one table and are queried through the same
        // interface.
        Feature feature;
        std::string name;
        std::string description;
    };
    const std::vector<NameRow> rows = {
        {Feature(boost::make_shared<TessaroMotionPlannerImpl>(client)), "kova.features.motion_planner",
         "Motion planner plan motion of robots"},
        {Feature(boost::make_shared<TessaroSweepMotionPlannerImpl>(client)), "kova.features.sweep_motion_planner",
         "Sweep Motion Planner plan motion of vacuum robots"},
    };
    for (const NameRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.name, row.feature.getName());
        EXPECT_EQ(row.description, row.feature.getDescription());
        EXPECT_TRUE(row.feature.getStringList().empty());
        EXPECT_TRUE(row.feature.getFirstFlag());
        EXPECT_TRUE(row.feature.getSecondFlag());
    }
    // The cast goes by the implementation's real type: both rows are held as Feature, but only the
    // second has a sweep planner behind it.
    EXPECT_FALSE(rows[0].feature.cast<SweepMotionPlanner>());
    EXPECT_TRUE(rows[1].feature.cast<SweepMotionPlanner>());
}

struct FailureRow
{
    std::string name;
    std::string command;
    // Returns nothing, so calls with different result types, such as an action and an area, fit
    // one table.
    std::function<void(const SweepMotionPlanner&)> call;
};

// Makes each call twice, first against a refusal and then over a closed link, and expects the
// matching exception instead of a return value.
TEST_F(MotionPlannerTest, AFailedWaitPassesItsExceptionAndMakesNoAction)
{
    const std::vector<FailureRow> rows = {
        {"moveBy", "moveby", [](const SweepMotionPlanner& p) { p.moveBy(Direction(0)); }},
        {"moveTo", "moveto", [](const SweepMotionPlanner& p) { p.moveTo(Location(), false, true); }},
        {"startSweep", "startsweep", [](const SweepMotionPlanner& p) { p.startSweep(); }},
        {"goHome", "backhome", [](const SweepMotionPlanner& p) { p.goHome(); }},
        {"getSweepArea", "getsweeparea", [](const SweepMotionPlanner& p) { p.getSweepArea(); }},
    };
    const SweepMotionPlanner planner(boost::make_shared<TessaroSweepMotionPlannerImpl>(client));
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        fake.answer(row.command, FakeReply::result(parseJson(R"({"code":0,"codestr":"unsupported_command"})")));
        EXPECT_THROW(row.call(planner), kova::robot_platforms::UnsupportedCommandException);
    }
    const std::size_t sent = fake.requests().size();
    EXPECT_EQ(rows.size(), sent); // no action asked anything after a failure

    // The link closes on this moveBy. The loop after it sets no answers, so each call there,
    // whatever its command, must fail because the connection is gone.
    fake.answer("moveby", FakeReply::close());
    EXPECT_THROW(planner.moveBy(Direction(0)), kova::robot_platforms::ConnectionFailException);
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name + " after the link closed");
        EXPECT_THROW(row.call(planner), kova::robot_platforms::ConnectionFailException);
    }
}

} // namespace
