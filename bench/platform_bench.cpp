// The layered-map read against the one map read it is built on, taken in turns in one
// benchmark (see alternation.h): getLayeredMap of a robot with a 2048x2048 explore map (no
// walls or tracks; points map and home pose refused as unsupported commands) beside getMap
// of the same map, both through one core platform connected to the fake controller on
// 127.0.0.1. Goal: the layered map (five small reads beside the map read) within 2x of the
// map read.
#include "alternation.h"
#include "checked.h"
#include "goal_report.h"

#include <kova/json/artifact_converters.h>
#include <kova/json/core_value_converters.h>
#include <kova/json/map_converters.h>
#include <kova/robot_platforms/tessaro_core_platform.h>

#include "support/fake_controller.h"
#include "support/json_text.h"
#include "support/map_like_cells.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kova::features::location_provider::BitmapMap;
using kova::features::location_provider::Map;
using kova::features::location_provider::MapKindExploreMap;
using kova::features::location_provider::MapTypeBitmapMap;
using kova::robot_platforms::TessaroCorePlatform;
using kova_test::FakeReply;
using kova_test::FakeRequest;
using kova_test::responseFrameAround;

const int kSide = 2048;
const std::size_t kCells = static_cast<std::size_t>(kSide) * kSide;

// The fake robot and a platform connected to it. Replies are written from texts made once,
// so the fake's side costs the same in both benchmarks.
class Robot
{
public:
    Robot()
    {
        BitmapMap map = BitmapMap::create();
        map.setMapData(-51.2f, -51.2f, kSide, kSide, 0.05f, kova_test::mapLikeCells(kCells), 0);
        mapText_ = kova_test::compactJson(kova::json::toJson<Map>(map));
        areaText_ = kova_test::compactJson(kova::json::toJson(map.getMapArea()));
        Json::Value lines;
        lines["lines"] = kova::json::toJson(std::vector<kova::core::Line>());
        linesText_ = kova_test::compactJson(lines);
        fake_.respond([this](const FakeRequest& request) { return std::vector<FakeReply>{reply(request)}; });
        platform = TessaroCorePlatform::connect("127.0.0.1", fake_.port(), 10000);
    }

    TessaroCorePlatform platform;

private:
    FakeReply reply(const FakeRequest& request) const
    {
        const std::string unsupported = "{\"code\":0,\"codestr\":\"unsupported_command\"}";
        if (request.command == "getknownarea")
            return FakeReply::raw(responseFrameAround(request.requestId, areaText_));
        if (request.command == "getmapdata")
            return FakeReply::raw(
                responseFrameAround(request.requestId, request.args["type"].asInt() == 0 ? mapText_ : unsupported));
        if (request.command == "getwalls" || request.command == "getlines")
            return FakeReply::raw(responseFrameAround(request.requestId, linesText_));
        return FakeReply::raw(responseFrameAround(request.requestId, unsupported));
    }

    std::string mapText_;
    std::string areaText_;
    std::string linesText_;
    kova_test::FakeController fake_;
};

// A fresh robot, or null (the benchmark ended) when the platform cannot connect.
std::unique_ptr<Robot> connectedRobot(benchmark::State& state)
{
    std::unique_ptr<Robot> made;
    kova_bench::checked(state, "connect", [&] {
        made.reset(new Robot);
        return true;
    });
    return made;
}

void BM_GetLayeredMap(benchmark::State& state)
{
    const std::unique_ptr<Robot> robot = connectedRobot(state);
    if (!robot)
        return;
    kova::core::Rectangle area;
    if (!kova_bench::checked(state, "getKnownArea", [&] {
            area = robot->platform.getKnownArea(MapTypeBitmapMap, MapKindExploreMap);
            return true;
        }))
        return;
    kova_bench::alternate(
        state, "layered_us", [&] { return robot->platform.getLayeredMap().maps().size() == 3; }, "map_us",
        [&] {
            // A named handle: the cells of a temporary one would be copied out.
            const auto map = robot->platform.getMap(MapTypeBitmapMap, area, MapKindExploreMap);
            return map.getMapData().size() == kCells;
        });
}
BENCHMARK(BM_GetLayeredMap)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("layered_map", {"BM_GetLayeredMap", "layered_us"}, {"BM_GetLayeredMap", "map_us"}, 2.0);
    return goals.run(argc, argv);
}
