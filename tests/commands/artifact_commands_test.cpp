/*
 * Checks which command name and arguments the client sends for its line, sensor, firmware,
 * diagnosis and statistics operations. A table pairs calls with the expected request and goes to
 * the fixture's expectRequests; the line blocks are then compared byte by byte, and the last test
 * covers usages that have no name. Replies play no part here, so the table and byte tests pass a
 * completion that ignores its result.
 */
#include "command_fixture.h"

#include "support/controller_records.h"
#include "support/json_text.h"

#include <kova/json/artifact_converters.h>

#include <stdexcept>

namespace {

using kova::core::Line;
using kova::core::Point;
using kova::robot_platforms::detail::TessaroTcpClient;
using kova_test::GoldenRow;
using kova_test::IgnoreCompletion;
using kova_test::parseJson;
using kova_test::withUsage;
namespace ap = kova::features::artifact_provider;

using ArtifactCommandsTest = kova_test::CommandFixture;

const ap::ArtifactUsage wall = ap::ArtifactUsageVirtualWall;
const ap::ArtifactUsage track = ap::ArtifactUsageVirtualTrack;

TEST_F(ArtifactCommandsTest, EveryOperationSendsItsCommandAndArgs)
{
    const IgnoreCompletion ignore;
    // The four coordinates and the id all differ, so swapped fields would change the result. The
    // coordinates are exact as floats, which rules out rounding differences.
    const Line line(Point(1.5f, -2.0f), Point(3.0f, 4.25f), 9);
    const std::vector<Line> lines = {line, Line(Point(0, 0), Point(-1, 1), -3)};
    // The expected blocks come from the same converter family as the line data, so this table
    // shows where a block is placed but not that its bytes are right. LinesTravelAsTheirByteImages
    // checks those.
    const Json::Value lineJson = kova::json::toJson(line);
    const Json::Value linesJson = kova::json::toJson(lines);
    // Each row holds a label, the call, the command and its arguments. Walls have commands of
    // their own for reading, adding, removing and clearing, while moving shares one command and
    // tells the two apart by usage. Reading or clearing walls sends null arguments, as the command
    // name already says which lines are meant. The id 4294967295 must stay positive and not become
    // -1. An empty id list still goes to the by-id command instead of turning into a request for
    // all values, and a statistics option such as 42 is passed on unchecked.
    const std::vector<GoldenRow> rows = {
        {"getLines walls", [&](TessaroTcpClient& c) { c.getLines(wall, ignore); }, "getwalls", Json::Value()},
        {"getLines tracks", [&](TessaroTcpClient& c) { c.getLines(track, ignore); },
         "getlines", parseJson(R"({"usage":"virtual_track"})")},
        {"addLine wall", [&](TessaroTcpClient& c) { c.addLine(wall, line, ignore); },
         "addwall", withUsage("line", lineJson, "virtual_wall")},
        {"addLine track", [&](TessaroTcpClient& c) { c.addLine(track, line, ignore); },
         "addline", withUsage("line", lineJson, "virtual_track")},
        {"addLines walls", [&](TessaroTcpClient& c) { c.addLines(wall, lines, ignore); },
         "addwalls", withUsage("lines", linesJson, "virtual_wall")},
        {"addLines tracks, empty list", [&](TessaroTcpClient& c) { c.addLines(track, {}, ignore); },
         "addlines", withUsage("lines", "", "virtual_track")},
        {"removeLineById wall", [&](TessaroTcpClient& c) { c.removeLineById(wall, 4294967295u, ignore); },
         "clearwallbyid", parseJson(R"({"id":4294967295,"usage":"virtual_wall"})")},
        {"removeLineById track", [&](TessaroTcpClient& c) { c.removeLineById(track, 3, ignore); },
         "removelinebyid", parseJson(R"({"id":3,"usage":"virtual_track"})")},
        {"clearLines walls", [&](TessaroTcpClient& c) { c.clearLines(wall, ignore); }, "clearwalls", Json::Value()},
        {"clearLines tracks", [&](TessaroTcpClient& c) { c.clearLines(track, ignore); },
         "clearlines", parseJson(R"({"usage":"virtual_track"})")},
        {"moveLine wall", [&](TessaroTcpClient& c) { c.moveLine(wall, line, ignore); },
         "moveline", withUsage("line", lineJson, "virtual_wall")},
        {"moveLine track", [&](TessaroTcpClient& c) { c.moveLine(track, line, ignore); },
         "moveline", withUsage("line", lineJson, "virtual_track")},
        {"moveLines wall", [&](TessaroTcpClient& c) { c.moveLines(wall, lines, ignore); },
         "movelines", withUsage("lines", linesJson, "virtual_wall")},
        {"moveLines track", [&](TessaroTcpClient& c) { c.moveLines(track, lines, ignore); },
         "movelines", withUsage("lines", linesJson, "virtual_track")},
        {"startSweep", [&](TessaroTcpClient& c) { c.startSweep(ignore); }, "startsweep", Json::Value()},
        {"goHome", [&](TessaroTcpClient& c) { c.goHome(ignore); }, "backhome", Json::Value()},
        {"getSensors", [&](TessaroTcpClient& c) { c.getSensors(ignore); }, "getsensors", Json::Value()},
        {"getSensorValues", [&](TessaroTcpClient& c) { c.getSensorValues(ignore); },
         "getsensorvalues", Json::Value()},
        {"getSensorValues by id", [&](TessaroTcpClient& c) { c.getSensorValues({3, -1, 7}, ignore); },
         "getsensorvaluesbyid", parseJson(R"({"sensors":[3,-1,7]})")},
        {"getSensorValues by id, no ids", [&](TessaroTcpClient& c) { c.getSensorValues(std::vector<int>(), ignore); },
         "getsensorvaluesbyid", parseJson(R"({"sensors":[]})")},
        {"getSensorValue", [&](TessaroTcpClient& c) { c.getSensorValue(-2, ignore); },
         "getsensorvalue", parseJson(R"({"sensorId":-2})")},
        {"getFirmwareInfo", [&](TessaroTcpClient& c) { c.getFirmwareInfo(ignore); },
         "getfirmwareinfo", Json::Value()},
        {"startFirmwareUpdate", [&](TessaroTcpClient& c) { c.startFirmwareUpdate(ignore); },
         "startfirmwareupdate", Json::Value()},
        {"getFirmwareProgress", [&](TessaroTcpClient& c) { c.getFirmwareProgress(ignore); },
         "getfirmwareprogress", Json::Value()},
        {"diagnosis with null args", [&](TessaroTcpClient& c) { c.diagnosis("topic/subscribe", Json::Value(), ignore); },
         "diagnosis", parseJson(R"({"args":null,"command":"topic/subscribe"})")},
        {"diagnosis with object args",
         [&](TessaroTcpClient& c) { c.diagnosis("subscription/read", parseJson(R"({"id":[1,2]})"), ignore); },
         "diagnosis", parseJson(R"({"args":{"id":[1,2]},"command":"subscription/read"})")},
        {"getRobotTrack", [&](TessaroTcpClient& c) { c.getRobotTrack(-1, ignore); },
         "getrobottrack", parseJson(R"({"count":-1})")},
        {"getSweepArea", [&](TessaroTcpClient& c) { c.getSweepArea(ignore); }, "getsweeparea", Json::Value()},
        {"getStatistics", [&](TessaroTcpClient& c) { c.getStatistics(kova::features::statistics_provider::StatisticsOption(1), ignore); },
         "getstatistics", parseJson(R"({"option":1})")},
        {"getStatistics, any option", [&](TessaroTcpClient& c) { c.getStatistics(kova::features::statistics_provider::StatisticsOption(42), ignore); },
         "getstatistics", parseJson(R"({"option":42})")},
    };
    // The calls capture the locals above by reference, so the rows have to be used up before this
    // function returns.
    expectRequests(rows);
}

// The blocks hold 20-byte little-endian images: start x, start y, end x, end y, segment id.
TEST_F(ArtifactCommandsTest, LinesTravelAsTheirByteImages)
{
    typedef std::vector<std::uint8_t> Bytes;
    const Line line(Point(1.5f, -2.0f), Point(3.0f, 4.25f), 9);
    const Line other(Point(0, 0), Point(-1, 1), -3);
    // Spelled out as literal bytes instead of being produced by toJson, so a mistake in the
    // converter cannot appear on both sides and cancel out.
    const Bytes lineImage = {0, 0, 0xC0, 0x3F, 0, 0, 0, 0xC0, 0, 0, 0x40, 0x40, 0, 0, 0x88, 0x40, 9, 0, 0, 0};
    const Bytes otherImage = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xBF, 0, 0, 0x80, 0x3F, 0xFD, 0xFF, 0xFF, 0xFF};
    Bytes bothImages = lineImage;
    // A list is its images end to end in list order, with no count or separator: two lines make 40
    // bytes.
    bothImages.insert(bothImages.end(), otherImage.begin(), otherImage.end());

    client->addLine(wall, line, IgnoreCompletion());
    client->moveLines(track, {line, other}, IgnoreCompletion());
    // Decoded back to bytes first, so the comparison is about the image and not about how JSON
    // text carries it. The argument of requestAfter is the number of requests that came before: 0
    // for addLine, 1 for moveLines.
    EXPECT_EQ(lineImage, kova::json::fromJson<Bytes>(requestAfter(0).args["line"]));
    EXPECT_EQ(bothImages, kova::json::fromJson<Bytes>(requestAfter(1).args["lines"]));
}

TEST_F(ArtifactCommandsTest, UsageWithoutANameThrowsAndSendsNothing)
{
    // Values next to the two named usages, one on each side.
    const ap::ArtifactUsage unnamed[] = {ap::ArtifactUsage(2), ap::ArtifactUsage(-1)};
    const Line line;
    for (const ap::ArtifactUsage usage : unnamed) {
        SCOPED_TRACE(static_cast<int>(usage));
        bool called = false;
        // The second parameter is auto because the operations deliver different result types and
        // one handler has to fit them all.
        const auto done = [&](const boost::system::error_code&, auto) { called = true; };
        const std::vector<std::function<void()>> calls = {
            [&] { client->getLines(usage, done); },
            [&] { client->addLine(usage, line, done); },
            [&] { client->addLines(usage, {line}, done); },
            [&] { client->removeLineById(usage, 1, done); },
            [&] { client->clearLines(usage, done); },
            [&] { client->moveLine(usage, line, done); },
            [&] { client->moveLines(usage, {line}, done); },
        };
        for (const std::function<void()>& call : calls) {
            try {
                call();
                // Reached only if the call returned normally. An exception of another type is not
                // caught here and fails the test through the framework.
                ADD_FAILURE() << "no exception";
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ("value", e.what());
            }
        }
        // The exception is the only report of the error; the handler must not be told as well.
        EXPECT_FALSE(called);
    }
    // Nothing went out before this marker.
    client->getSweepArea(IgnoreCompletion());
    // The marker has to be the first request to arrive. Had one of the fourteen calls, seven for
    // each usage, sent something, that request would stand here instead.
    EXPECT_EQ("getsweeparea", requestAfter(0).command);
}

} // namespace
