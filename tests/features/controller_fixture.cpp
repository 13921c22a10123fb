/*
 * Gives the motion tests a client that notes what it was asked to do and a fake that knows the
 * answers. Each RecordingClient override stores its arguments in last and then hands the same call
 * to TessaroTcpClient, so the real client code still runs. SetUp builds the table of results once,
 * installs a responder that looks commands up in it, and then lets the base fixture set itself up.
 */
#include "controller_fixture.h"

#include "support/json_text.h"

#include <kova/features/location_provider/bitmap_map.h>
#include <kova/json/map_converters.h>

#include <map>

namespace kova_test {

using kova::robot_platforms::detail::objects::MoveActionInfo;
namespace mp = kova::features::motion_planner;

void RecordingClient::moveTo(const std::vector<kova::core::Location>& points, const mp::MoveOptions& options,
                             float yaw, Completion<MoveActionInfo> completion)
{
    // Stored before sending, so the record is in place even if the call below throws. Each
    // operation replaces the whole record, leaving nothing of an earlier one.
    last = RecordedMotion{"moveTo", points, options, yaw};
    TessaroTcpClient::moveTo(points, options, yaw, completion);
}

void RecordingClient::moveBy(const kova::core::Direction& direction, const mp::MoveOptions& options,
                             Completion<MoveActionInfo> completion)
{
    // The direction's value is cast to double to share the one numeric member; the operation text
    // tells a reader how to take that number.
    last = RecordedMotion{"moveBy direction", {}, options, static_cast<double>(direction.direction())};
    TessaroTcpClient::moveBy(direction, options, completion);
}

void RecordingClient::moveBy(float theta, const mp::MoveOptions& options, Completion<MoveActionInfo> completion)
{
    // A float widens to double without loss, so the value still compares equal to the float that
    // was passed.
    last = RecordedMotion{"moveBy theta", {}, options, theta};
    TessaroTcpClient::moveBy(theta, options, completion);
}

void RecordingClient::rotateTo(const kova::core::Rotation& rotation, const mp::MoveOptions& options,
                               Completion<MoveActionInfo> completion)
{
    last = RecordedMotion{"rotateTo", {}, options, rotation.yaw()};
    TessaroTcpClient::rotateTo(rotation, options, completion);
}

void RecordingClient::rotate(const kova::core::Rotation& rotation, const mp::MoveOptions& options,
                             Completion<MoveActionInfo> completion)
{
    last = RecordedMotion{"rotate", {}, options, rotation.yaw()};
    TessaroTcpClient::rotate(rotation, options, completion);
}

namespace {

// The result of every command that the motion features send.
std::map<std::string, Json::Value> defaultResults(unsigned int actionId)
{
    kova::features::location_provider::BitmapMap map = kova::features::location_provider::BitmapMap::create();
    // Four bytes for a map of 2 by 2 cells. The action tests expect the same bytes from getMap, so
    // a change here must be made there as well.
    map.setMapData(-0.5f, -0.5f, 2, 2, 0.25f, std::vector<std::uint8_t>{1, 2, 3, 4}, 5);
    const Json::Value moved = actionRecord(actionId, "MoveAction", 1);
    const Json::Value path = parseJson(R"({"path_points":[[1.0,2.0],[3.0,4.0]]})");
    const Json::Value done = parseJson(R"({"code":0,"codestr":"done"})");
    // Code 2 of actionstatus is a finished action, so a wait on a default action ends with its
    // first poll unless a test queues other answers. toJson names Map explicitly, since the
    // variable itself is a BitmapMap.
    return {
        {"moveto", moved}, {"movetotargets", moved}, {"movewithappend", moved},
        {"movewithappendtargets", moved}, {"moveby", moved}, {"rotateto", moved}, {"rotate", moved},
        {"recoverlocalization", moved}, {"getcurrentaction", moved},
        {"startsweep", actionRecord(actionId, "SweepAction", 4)},
        {"sweepspot", actionRecord(actionId, "SweepSpotAction", 5)},
        {"backhome", actionRecord(actionId, "BackHomeAction", 3)},
        {"actionstatus", parseJson(R"({"code":2})")}, {"actionstage", "cleaning"},
        {"getactionreason", "blocked"}, {"cancelaction", done}, {"pauseaction", done}, {"resumeaction", done},
        {"getremainingpath", path}, {"getremainingmilestones", path}, {"searchpath", path},
        {"getrobottrack", path}, {"getruntime", 17}, {"getsweeptimebyid", 120}, {"getsweepareabyid", 3.5},
        {"getsweeparea", 12.25}, {"getmapdata", kova::json::toJson<kova::features::location_provider::Map>(map)},
        {"getknownarea", parseJson(R"({"x":1.0,"y":2.0,"width":3.0,"height":4.0})")},
    };
}

} // namespace

void ControllerFixture::SetUp()
{
    const std::map<std::string, Json::Value> results = defaultResults(kActionId);
    // The table is captured by value because the responder is still called after SetUp has
    // returned and its local is gone.
    fake.respond([results](const FakeRequest& request) -> std::vector<FakeReply> {
        const auto found = results.find(request.command);
        // A command outside the table gets an empty list of replies rather than an invented
        // result.
        if (found == results.end())
            return {};
        return {FakeReply::result(found->second)};
    });
    // The responder is installed before the base SetUp runs, so a request sent from there on
    // already finds these results.
    ConnectedClientFixture<RecordingClient>::SetUp();
}

} // namespace kova_test
