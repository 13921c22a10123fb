// REST reply decoders beside their baselines, each pair taken in turns in one benchmark
// (see alternation.h): the path decoder on a 2000-point reply beside jsoncpp's own parse of
// the same body, and the map decoder on a 2048 x 2048 map reply beside the map's stream
// read of the same bytes; every decoded value is checked. Goal: each decoder at most 1.5x
// its baseline.
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/json/core_value_converters.h>
#include <kova/robot_platforms/detail/rest/json_body.h>
#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include "alternation.h"
#include "goal_report.h"
#include "support/map_like_cells.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kova::features;
using kova::robot_platforms::detail::TessaroHttpsClient;
using kova::robot_platforms::detail::TessaroHttpsRequest;
using kova::robot_platforms::detail::TessaroHttpsResponse;
using kova::system::serialization::BufferStreamAdaptor;
using Bytes = std::vector<std::uint8_t>;

// Both sizes are used to build the reply and again to check what was decoded, so a change here
// needs no second edit.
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

// Builds the same body on each call: for i from 0 to 1999 the x values swing within 12.5 either
// side of zero for about three turns, while y climbs from -3.75 to about 23.64.
Bytes pathBody()
{
    std::vector<kova::core::Location> points;
    for (int i = 0; i < kPathPoints; ++i)
        points.emplace_back(12.5 * std::cos(i * 0.01), -3.75 + i * 0.0137, 0);
    Json::Value path;
    // PathDecoder's baseline looks this member up by name, so both places must use the same key.
    path["path_points"] = kova::json::toJson(points);
    return kova::robot_platforms::detail::rest::writeBody(path);
}

Bytes mapBody()
{
    location_provider::BitmapMap map = location_provider::BitmapMap::create();
    // The side spans 2048 * 0.05 = 102.4, so starting at -51.2 centres the map on the origin. The
    // cast comes before the multiplication so that a larger side, from 46341 up, would not
    // overflow int.
    map.setMapData(-51.2f, -51.2f, kMapSide, kMapSide, 0.05f,
                   kova_test::mapLikeCells(static_cast<std::size_t>(kMapSide) * kMapSide), 0);
    Bytes bytes;
    BufferStreamAdaptor stream(bytes);
    map.writeToStream(stream);
    return bytes;
}

// Decodes the reply as the client does; `whole` checks the decoded value.
template <class T, class Check>
bool decoded(const TessaroHttpsResponse& response, Check whole)
{
    const TessaroHttpsRequest request;
    bool ok = false;
    // The callback holds references to locals and its result is returned straight after this call,
    // so it has to run before onResponse returns. A reply that yields an error, or no callback at
    // all, leaves ok false, and the check is skipped when an error code is set.
    TessaroHttpsClient::onResponse<T>(
        [&ok, &whole](const boost::system::error_code& code, T value) { ok = !code && whole(value); },
        boost::system::error_code(), request, response);
    return ok;
}

void PathDecoder(benchmark::State& state)
{
    const Bytes body = pathBody();
    const TessaroHttpsResponse response = okResponse(body);
    // Points into body, which must stay alive and unresized while the benchmark runs.
    const char* text = reinterpret_cast<const char*>(body.data());
    kova_bench::alternate(
        state, "decoder_us",
        [&] {
            return decoded<motion_planner::Path>(response, [](const motion_planner::Path& path) {
                return path.getPoints().size() == static_cast<std::size_t>(kPathPoints);
            });
        },
        "parse_us",
        [&] {
            // The builder and reader are made anew on each call, so their construction is part of
            // the baseline's work.
            Json::CharReaderBuilder builder;
            const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
            Json::Value value;
            std::string errors;
            if (!reader->parse(text, text + body.size(), &value, &errors))
                throw std::runtime_error("path parse: " + errors);
            return value["path_points"].size() == static_cast<Json::ArrayIndex>(kPathPoints);
        });
}

void MapDecoder(benchmark::State& state)
{
    Bytes body = mapBody();
    const TessaroHttpsResponse response = okResponse(body);
    const std::size_t cells = static_cast<std::size_t>(kMapSide) * kMapSide;
    kova_bench::alternate(
        state, "decoder_us",
        [&] {
            return decoded<location_provider::Map>(
                response, [cells](const location_provider::Map& map) { return map.getMapData().size() == cells; });
        },
        "stream_read_us",
        [&] {
            location_provider::Map map;
            // A fresh adaptor on each call starts again at the first byte of the same body. The
            // size check after the read is reached only when the read succeeds.
            BufferStreamAdaptor stream(body);
            return map.readFromStream(stream) && map.getMapData().size() == cells;
        });
}

BENCHMARK(PathDecoder)->Unit(benchmark::kMicrosecond);
BENCHMARK(MapDecoder)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The strings must match the benchmark function names and the labels passed to alternate. With
    // the factor 1.5, a parse of 400 us allows the decoder 600 us.
    kova_bench::GoalReport goals;
    goals.atMost("path_decoder", {"PathDecoder", "decoder_us"}, {"PathDecoder", "parse_us"}, 1.5);
    goals.atMost("map_decoder", {"MapDecoder", "decoder_us"}, {"MapDecoder", "stream_read_us"}, 1.5);
    return goals.run(argc, argv);
}
