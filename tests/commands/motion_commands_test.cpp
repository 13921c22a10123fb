#include "command_fixture.h"

#include "support/json_text.h"

#include <kova/json/core_value_converters.h>

namespace {

using kova::core::Direction;
using kova::core::Location;
using kova::core::Rectangle;
using kova::core::Rotation;
using kova::features::motion_planner::MoveOptions;
using kova::features::motion_planner::RecoverLocalizationOptions;
using kova::robot_platforms::detail::TessaroTcpClient;
using kova_test::GoldenRow;
using kova_test::IgnoreCompletion;
using kova_test::parseJson;
namespace mp = kova::features::motion_planner;

using MotionCommandsTest = kova_test::CommandFixture;

MoveOptions options(int flags)
{
    MoveOptions result;
    result.flags = flags;
    return result;
}

MoveOptions withSpeed(int flags, double speedRatio)
{
    MoveOptions result = options(flags);
    result.speed_ratio = speedRatio;
    return result;
}

const std::vector<Location> points = {Location(1.25, -2.5, 9.0), Location(3.0, 4.75, 0.0)};
const char* const pointsJson = "[[1.25,-2.5],[3.0,4.75]]";

std::string withPoints(const std::string& text)
{
    std::string result = text;
    const std::string marker = "POINTS";
    result.replace(result.find(marker), marker.size(), pointsJson);
    return result;
}

TEST_F(MotionCommandsTest, EveryOperationSendsItsCommandAndArgs)
{
    const IgnoreCompletion ignore;
    const unsigned int big = 4294967295u;
    const std::vector<GoldenRow> rows = {
        {"getActionStage", [&](TessaroTcpClient& c) { c.getActionStage(7, ignore); },
         "actionstage", parseJson(R"({"id":7})")},
        {"getRemainingPath", [&](TessaroTcpClient& c) { c.getRemainingPath(big, ignore); },
         "getremainingpath", parseJson(R"({"id":4294967295})")},
        {"getRemainingMilestones", [&](TessaroTcpClient& c) { c.getRemainingMilestones(8, ignore); },
         "getremainingmilestones", parseJson(R"({"id":8})")},
        {"getActionReason", [&](TessaroTcpClient& c) { c.getActionReason(9, ignore); },
         "getactionreason", parseJson(R"({"id":9})")},
        {"getRuntime", [&](TessaroTcpClient& c) { c.getRuntime(10, ignore); },
         "getruntime", parseJson(R"({"id":10})")},
        {"getSweepTimeById", [&](TessaroTcpClient& c) { c.getSweepTimeById(11, ignore); },
         "getsweeptimebyid", parseJson(R"({"id":11})")},
        {"getSweepAreaById", [&](TessaroTcpClient& c) { c.getSweepAreaById(12, ignore); },
         "getsweepareabyid", parseJson(R"({"id":12})")},
        {"sweepSpot", [&](TessaroTcpClient& c) { c.sweepSpot(Location(1.5, -2.0, 3.0), ignore); },
         "sweepspot", parseJson(R"({"point":{"x":1.5,"y":-2.0}})")},
        {"moveTo default options, yaw not sent",
         [&](TessaroTcpClient& c) { c.moveTo(points, options(0), 1.5f, ignore); },
         "movetotargets", parseJson(withPoints(R"({"points":POINTS})"))},
        {"moveTo appending and milestone",
         [&](TessaroTcpClient& c) {
             c.moveTo(points, withSpeed(mp::MoveOptionAppending | mp::MoveOptionMilestone, 0.5), 1.5f, ignore);
         },
         "movewithappend", parseJson(withPoints(R"({"points":POINTS})"))},
        {"moveTo appending",
         [&](TessaroTcpClient& c) { c.moveTo(points, options(mp::MoveOptionAppending), 1.5f, ignore); },
         "movewithappendtargets", parseJson(withPoints(R"({"points":POINTS})"))},
        {"moveTo milestone",
         [&](TessaroTcpClient& c) { c.moveTo(points, options(mp::MoveOptionMilestone), 1.5f, ignore); },
         "moveto", parseJson(withPoints(R"({"points":POINTS})"))},
        {"moveTo no_smooth",
         [&](TessaroTcpClient& c) { c.moveTo(points, options(mp::MoveOptionNoSmooth), 1.5f, ignore); },
         "moveto", parseJson(withPoints(R"({"points":POINTS,"options":{"flags":["no_smooth"]},"yaw":1.5})"))},
        {"moveTo further flag with appending, milestone and speed",
         [&](TessaroTcpClient& c) {
             c.moveTo(points,
                      withSpeed(mp::MoveOptionAppending | mp::MoveOptionMilestone | mp::MoveOptionPrecise, 0.25),
                      -0.5f, ignore);
         },
         "moveto",
         parseJson(withPoints(R"({"points":POINTS,"yaw":-0.5,
                   "options":{"flags":["appending","milestone","precise"],"speed_ratio":0.25}})"))},
        {"moveTo without points",
         [&](TessaroTcpClient& c) { c.moveTo({}, options(0), 0.0f, ignore); },
         "movetotargets", parseJson(R"({"points":null})")},
        {"moveBy direction", [&](TessaroTcpClient& c) { c.moveBy(Direction(0), options(0), ignore); },
         "moveby", parseJson(R"({"direction":0,"options":{"flags":[]}})")},
        {"moveBy invalid direction goes out unchanged",
         [&](TessaroTcpClient& c) { c.moveBy(Direction(-4), withSpeed(0, 0.5), ignore); },
         "moveby", parseJson(R"({"direction":-4,"options":{"flags":[],"speed_ratio":0.5}})")},
        {"moveBy theta", [&](TessaroTcpClient& c) { c.moveBy(0.75f, options(0), ignore); },
         "moveby", parseJson(R"({"theta":0.75,"options":{"flags":[]}})")},
        {"rotateTo", [&](TessaroTcpClient& c) { c.rotateTo(Rotation(1.25, 2.0, 3.0), options(0), ignore); },
         "rotateto", parseJson(R"({"angle":1.25,"options":{"flags":[]}})")},
        {"rotate", [&](TessaroTcpClient& c) { c.rotate(Rotation(1.25, 2.0, 3.0), options(0), ignore); },
         "rotate", parseJson(R"({"angle":1.25,"options":{"flags":[]}})")},
        {"recoverLocalization without maximum time",
         [&](TessaroTcpClient& c) {
             c.recoverLocalization(Rectangle(1.0f, 2.0f, 3.5f, 4.5f), RecoverLocalizationOptions(), ignore);
         },
         "recoverlocalization",
         parseJson(R"({"area":{"x":1.0,"y":2.0,"width":3.5,"height":4.5},"options":null})")},
        {"recoverLocalization with maximum time",
         [&](TessaroTcpClient& c) {
             c.recoverLocalization(Rectangle(), RecoverLocalizationOptions(30), ignore);
         },
         "recoverlocalization",
         parseJson(R"({"area":{"x":0.0,"y":0.0,"width":0.0,"height":0.0},"options":{"max_recover_time":30}})")},
        {"cancelAction", [&](TessaroTcpClient& c) { c.cancelAction(7, ignore); },
         "cancelaction", parseJson(R"({"id":7})")},
        {"getActionStatus", [&](TessaroTcpClient& c) { c.getActionStatus(13, ignore); },
         "actionstatus", parseJson(R"({"id":13})")},
        {"getCurrentAction", [&](TessaroTcpClient& c) { c.getCurrentAction(ignore); },
         "getcurrentaction", Json::Value()},
        {"searchPath sends the location itself",
         [&](TessaroTcpClient& c) { c.searchPath(Location(1.5, -2.0, 3.0), ignore); },
         "searchpath", parseJson(R"({"x":1.5,"y":-2.0})")},
        {"setMovementEnable", [&](TessaroTcpClient& c) { c.setMovementEnable(false, ignore); },
         "setmovementenable", parseJson(R"({"value":false})")},
        {"getMovementEnable", [&](TessaroTcpClient& c) { c.getMovementEnable(ignore); },
         "getmovementenable", Json::Value()},
        {"pauseAction", [&](TessaroTcpClient& c) { c.pauseAction(14, ignore); },
         "pauseaction", parseJson(R"({"id":14})")},
        {"resumeAction", [&](TessaroTcpClient& c) { c.resumeAction(15, ignore); },
         "resumeaction", parseJson(R"({"id":15})")},
    };
    expectRequests(rows);
}

} // namespace
