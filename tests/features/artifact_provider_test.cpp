/*
 * Checks the artifact provider through a table of calls, each with the command it must send, the
 * reply the fake gives and the arguments expected in the request. The fixture builds a provider
 * over the connected client, and the inherited expectRows runs the table. Each lambda checks the
 * decoded return value, so a row covers both directions of one operation.
 */
#include <kova/features/artifact_provider.h>
#include <kova/json/artifact_converters.h>
#include <kova/robot_platforms/detail/tessaro_artifact_provider_impl.h>

#include "feature_fixture.h"
#include "support/controller_records.h"
#include "support/json_text.h"

#include <boost/make_shared.hpp>

namespace {

using kova::core::Line;
using kova::core::Point;
using kova::features::ArtifactProvider;
using kova::robot_platforms::detail::TessaroArtifactProviderImpl;
using kova_test::boolResult;
using kova_test::parseJson;
using kova_test::withUsage;
namespace ap = kova::features::artifact_provider;

// The usage can pick the command: reading or clearing all lines with the wall usage goes to
// getwalls or clearwalls with null arguments, while tracks go to getlines or clearlines with the
// usage in the arguments.
const ap::ArtifactUsage wall = ap::ArtifactUsageVirtualWall;
const ap::ArtifactUsage track = ap::ArtifactUsageVirtualTrack;

class ArtifactProviderTest : public kova_test::FeatureFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, because the next line takes the client as it stands at that moment.
        FeatureFixture::SetUp();
        provider = ArtifactProvider(boost::make_shared<TessaroArtifactProviderImpl>(client));
    }

    ArtifactProvider provider;
};

// The wall forms of adding and of removing by id have commands of their own yet still send
// virtual_wall as the usage, whereas moveLine on the walls uses the plain moveline.
TEST_F(ArtifactProviderTest, EveryOperationAndWallFormSendsItsCommandAndReturnsTheAnswer)
{
    // The coordinates are exact in binary floating point, so lines read back from JSON compare
    // equal. Ids 9 and 4 are in falling order, so a result sorted by id would not match.
    const Line line(Point(1.5f, -2.0f), Point(3.0f, 4.25f), 9);
    const std::vector<Line> lines = {line, Line(Point(0, 0), Point(-1, 1), 4)};
    // The expected lines come from the library's own converter, so the rows check the command and
    // the members around a line, not the format of a line itself.
    const Json::Value lineJson = kova::json::toJson(line);
    const Json::Value linesJson = kova::json::toJson(lines);
    Json::Value linesReply;
    linesReply["lines"] = linesJson;

    // A row reads name, command, reply, call, expected arguments. addWall and clearWalls are
    // answered false, so a call that returned true without looking at the reply would fail.
    expectRows({
        {"getLines of the tracks", "getlines", linesReply, [&] { EXPECT_EQ(lines, provider.getLines(track)); },
         parseJson(R"({"usage":"virtual_track"})")},
        {"getLines of the walls", "getwalls", linesReply, [&] { EXPECT_EQ(lines, provider.getLines(wall)); },
         Json::Value()},
        {"getWalls", "getwalls", linesReply, [&] { EXPECT_EQ(lines, provider.getWalls()); }, Json::Value()},
        {"addLine", "addline", boolResult(true), [&] { EXPECT_TRUE(provider.addLine(track, line)); },
         withUsage("line", lineJson, "virtual_track")},
        {"addWall answered false", "addwall", boolResult(false), [&] { EXPECT_FALSE(provider.addWall(line)); },
         withUsage("line", lineJson, "virtual_wall")},
        {"addLines", "addlines", boolResult(true), [&] { EXPECT_TRUE(provider.addLines(track, lines)); },
         withUsage("lines", linesJson, "virtual_track")},
        {"addWalls", "addwalls", boolResult(true), [&] { EXPECT_TRUE(provider.addWalls(lines)); },
         withUsage("lines", linesJson, "virtual_wall")},
        {"removeLineById", "removelinebyid", boolResult(true), [&] { EXPECT_TRUE(provider.removeLineById(track, 3)); },
         parseJson(R"({"id":3,"usage":"virtual_track"})")},
        {"clearWallById removes segment 7 of the walls", "clearwallbyid", boolResult(true),
         [&] { EXPECT_TRUE(provider.clearWallById(7)); }, parseJson(R"({"id":7,"usage":"virtual_wall"})")},
        {"clearLines of the tracks", "clearlines", boolResult(true), [&] { EXPECT_TRUE(provider.clearLines(track)); },
         parseJson(R"({"usage":"virtual_track"})")},
        {"clearLines of the walls", "clearwalls", boolResult(true), [&] { EXPECT_TRUE(provider.clearLines(wall)); },
         Json::Value()},
        {"clearWalls", "clearwalls", boolResult(false), [&] { EXPECT_FALSE(provider.clearWalls()); }, Json::Value()},
        {"moveLine", "moveline", boolResult(true), [&] { EXPECT_TRUE(provider.moveLine(wall, line)); },
         withUsage("line", lineJson, "virtual_wall")},
        {"moveLines", "movelines", boolResult(true), [&] { EXPECT_TRUE(provider.moveLines(track, lines)); },
         withUsage("lines", linesJson, "virtual_track")},
    });
}

} // namespace
