// Stream and JSON forms of a 2048 x 2048 bitmap map of map-like cells. Each read is taken
// in turns in one benchmark with its baseline (see alternation.h); every read is checked.
// Goals: stream read within 3x of a memcpy of the same cells; JSON read (jsoncpp parse with
// a reused reader, then the map reader) within 1.5x of the same text read by hand with
// jsoncpp, the project's base64 decoder and RLE.
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/json/map_converters.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>
#include <kova/system/util/base64.h>
#include <kova/system/util/rle.h>

#include "alternation.h"
#include "copy_baseline.h"
#include "goal_report.h"
#include "support/json_text.h"
#include "support/map_like_cells.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kova::features::location_provider;
using kova::system::serialization::BufferStreamAdaptor;
using Bytes = std::vector<std::uint8_t>;

const int kSide = 2048;

// The same map for every benchmark, made once.
const BitmapMap& mapLikeMap()
{
    static const BitmapMap map = [] {
        BitmapMap made = BitmapMap::create();
        made.setMapData(-51.2f, -51.2f, kSide, kSide, 0.05f,
                        kova_test::mapLikeCells(static_cast<std::size_t>(kSide) * kSide), 0);
        return made;
    }();
    return map;
}

void processed(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mapLikeMap().getMapData().size()));
}

void StreamWrite(benchmark::State& state)
{
    BitmapMap map = mapLikeMap();
    Bytes bytes;
    for (auto _ : state) {
        bytes.clear();
        BufferStreamAdaptor stream(bytes);
        if (!map.writeToStream(stream)) {
            state.SkipWithError("stream write failed");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    processed(state);
}

void StreamRead(benchmark::State& state)
{
    BitmapMap map = mapLikeMap();
    Bytes bytes;
    BufferStreamAdaptor out(bytes);
    if (!map.writeToStream(out)) {
        state.SkipWithError("stream write failed");
        return;
    }
    Map last;
    kova_bench::Copy copy(map.getMapData());
    kova_bench::alternate(
        state, "stream_read_us",
        [&] {
            Map read;
            BufferStreamAdaptor stream(bytes);
            if (!read.readFromStream(stream) || read.getMapData().size() != map.getMapData().size())
                return false;
            last = std::move(read);
            return true;
        },
        "memcpy_us", copy);
    if (!state.error_occurred() && (last.getMapData() != map.getMapData() || copy.target != copy.bytes))
        state.SkipWithError("stream read: wrong cells");
}

void JsonWrite(benchmark::State& state)
{
    const Map map = mapLikeMap();
    for (auto _ : state) {
        const std::string text = kova_test::compactJson(kova::json::toJson<Map>(map));
        benchmark::DoNotOptimize(text.data());
    }
    processed(state);
}

// The map of a JSON text as its user would read it by hand: the reused reader, the fields,
// the cells' base64 text decoded and the RLE block expanded, the cells moved into the map.
BitmapMap readByHand(Json::Reader& reader, const std::string& text)
{
    Json::Value value;
    if (!reader.parse(text.data(), text.data() + text.size(), value, false))
        throw std::runtime_error("json parse failed");
    std::vector<std::uint8_t> block;
    if (!kova::system::util::decodeBase64(value["map_data"].asString(), block))
        throw std::runtime_error("base64 decode failed");
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(value["dimension_x"].asInt()) *
                                    static_cast<std::size_t>(value["dimension_y"].asInt()));
    std::uint32_t length = static_cast<std::uint32_t>(cells.size());
    if (kova::system::util::rleDecompress(block.data(), static_cast<std::uint32_t>(block.size()), cells.data(),
                                          &length) != 0 ||
        length != cells.size())
        throw std::runtime_error("rle decode failed");
    BitmapMap map = BitmapMap::create();
    map.setMapData(value["real_x"].asFloat(), value["real_y"].asFloat(), value["dimension_x"].asInt(),
                   value["dimension_y"].asInt(), value["resolution"].asFloat(), std::vector<std::uint8_t>(), 0);
    map.getMapData().swap(cells);
    return map;
}

void JsonRead(benchmark::State& state)
{
    const Map map = mapLikeMap();
    const std::string text = kova_test::compactJson(kova::json::toJson<Map>(map));
    Json::Reader reader;
    Map last;
    BitmapMap byHand;
    kova_bench::alternate(
        state, "json_read_us",
        [&] {
            Json::Value value;
            if (!reader.parse(text.data(), text.data() + text.size(), value, false))
                throw std::runtime_error("json parse failed");
            last = kova::json::fromJson<Map>(value);
            return last.getMapData().size() == map.getMapData().size();
        },
        "by_hand_us",
        [&] {
            byHand = readByHand(reader, text);
            return byHand.getMapData().size() == map.getMapData().size();
        });
    if (!state.error_occurred() && (last.getMapData() != map.getMapData() || byHand.getMapData() != map.getMapData()))
        state.SkipWithError("json read: wrong cells");
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

BENCHMARK(StreamWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(StreamRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonRead)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("stream_read", {"StreamRead", "stream_read_us"}, {"StreamRead", "memcpy_us"}, 3.0);
    goals.atMost("json_read", {"JsonRead", "json_read_us"}, {"JsonRead", "by_hand_us"}, 1.5);
    return goals.run(argc, argv);
}
