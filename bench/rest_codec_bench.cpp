// REST reply decoders beside their baselines, in one run: the path decoder on a 2000-point
// reply beside jsoncpp's own parse of the same body, and the map decoder on a 2048 x 2048
// map reply beside the map's stream read of the same bytes; every decoded value is checked.
// Goal: each decoder at most 1.5x its baseline.
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/json/core_value_converters.h>
#include <kova/robot_platforms/detail/rest/json_body.h>
#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include "goal_report.h"
#include "support/map_like_cells.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kova::features;
using kova::robot_platforms::detail::TessaroHttpsClient;
using kova::robot_platforms::detail::TessaroHttpsRequest;
using kova::robot_platforms::detail::TessaroHttpsResponse;
using kova::system::serialization::BufferStreamAdaptor;
using Bytes = std::vector<std::uint8_t>;

const int kPathPoints = 2000;
const int kMapSide = 2048;

TessaroHttpsResponse okResponse(const Bytes& body)
{
    TessaroHttpsResponse response;
    response.setStatusCode(200);
    response.setStatusLine("HTTP/1.1 200 OK");
    response.setBody(body);
    return response;
}

Bytes pathBody()
{
    std::vector<kova::core::Location> points;
    for (int i = 0; i < kPathPoints; ++i)
        points.emplace_back(12.5 * std::cos(i * 0.01), -3.75 + i * 0.0137, 0);
    Json::Value path;
    path["path_points"] = kova::json::toJson(points);
    return kova::robot_platforms::detail::rest::writeBody(path);
}

Bytes mapBody()
{
    location_provider::BitmapMap map = location_provider::BitmapMap::create();
    map.setMapData(-51.2f, -51.2f, kMapSide, kMapSide, 0.05f,
                   kova_test::mapLikeCells(static_cast<std::size_t>(kMapSide) * kMapSide), 0);
    Bytes bytes;
    BufferStreamAdaptor stream(bytes);
    map.writeToStream(stream);
    return bytes;
}

// Decodes the reply in the loop; `whole` checks each decoded value.
template <class T, class Check>
void decode(benchmark::State& state, const Bytes& body, Check whole)
{
    const TessaroHttpsResponse response = okResponse(body);
    const TessaroHttpsRequest request;
    bool ok = false;
    for (auto _ : state) {
        ok = false;
        TessaroHttpsClient::onResponse<T>(
            [&ok, &whole](const boost::system::error_code& code, T value) { ok = !code && whole(value); },
            boost::system::error_code(), request, response);
        if (!ok) {
            state.SkipWithError("the reply did not decode");
            break;
        }
    }
}

void PathDecoder(benchmark::State& state)
{
    decode<motion_planner::Path>(state, pathBody(), [](const motion_planner::Path& path) {
        return path.getPoints().size() == static_cast<std::size_t>(kPathPoints);
    });
}

void PathJsonParse(benchmark::State& state)
{
    const Bytes body = pathBody();
    const char* text = reinterpret_cast<const char*>(body.data());
    for (auto _ : state) {
        Json::CharReaderBuilder builder;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value value;
        std::string errors;
        if (!reader->parse(text, text + body.size(), &value, &errors)
            || value["path_points"].size() != static_cast<Json::ArrayIndex>(kPathPoints)) {
            state.SkipWithError(("path parse: " + errors).c_str());
            break;
        }
    }
}

void MapDecoder(benchmark::State& state)
{
    decode<location_provider::Map>(state, mapBody(), [](const location_provider::Map& map) {
        return map.getMapData().size() == static_cast<std::size_t>(kMapSide) * kMapSide;
    });
}

void MapStreamRead(benchmark::State& state)
{
    Bytes body = mapBody();
    for (auto _ : state) {
        location_provider::Map map;
        BufferStreamAdaptor stream(body);
        if (!map.readFromStream(stream)
            || map.getMapData().size() != static_cast<std::size_t>(kMapSide) * kMapSide) {
            state.SkipWithError("map stream read failed");
            break;
        }
    }
}

BENCHMARK(PathDecoder)->Unit(benchmark::kMicrosecond);
BENCHMARK(PathJsonParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(MapDecoder)->Unit(benchmark::kMicrosecond);
BENCHMARK(MapStreamRead)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("path_decoder", "PathDecoder", "PathJsonParse", 1.5);
    goals.atMost("map_decoder", "MapDecoder", "MapStreamRead", 1.5);
    return goals.run(argc, argv);
}
