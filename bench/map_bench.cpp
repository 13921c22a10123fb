// Stream and JSON forms of a 2048 x 2048 bitmap map of map-like cells (long runs of 0,
// 127 and 255 with noise). Every iteration also copies the cells with memcpy; the counter
// "ratio" is the form's time over memcpy's. Goals: stream read within 4x, JSON read
// (jsoncpp parse, base64, RLE) within 20x.
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/json/map_converters.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include "support/json_text.h"
#include "support/map_like_cells.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kova::features::location_provider;
using kova::system::serialization::BufferStreamAdaptor;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

const int kSide = 2048;

BitmapMap mapLikeMap()
{
    BitmapMap map = BitmapMap::create();
    map.setMapData(-51.2f, -51.2f, kSide, kSide, 0.05f,
                   kova_test::mapLikeCells(static_cast<std::size_t>(kSide) * kSide), 0);
    return map;
}


Json::Value parse(const std::string& text)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        throw std::runtime_error(errors);
    return value;
}

// Times `form` and a memcpy of the cells in every iteration; reports the form's time.
template <typename Form>
void runAgainstMemcpy(benchmark::State& state, const Bytes& cells, Form form)
{
    Bytes copy(cells.size());
    double formSeconds = 0;
    double memcpySeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::memcpy(copy.data(), cells.data(), cells.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        form();
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const double f = std::chrono::duration<double>(t2 - t1).count();
        formSeconds += f;
        memcpySeconds += std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(f);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cells.size()));
    state.counters["memcpy_us"] = benchmark::Counter(memcpySeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = memcpySeconds > 0 ? formSeconds / memcpySeconds : 0;
}

void StreamWrite(benchmark::State& state)
{
    BitmapMap map = mapLikeMap();
    Bytes bytes;
    runAgainstMemcpy(state, map.getMapData(), [&] {
        bytes.clear();
        BufferStreamAdaptor stream(bytes);
        if (!map.writeToStream(stream))
            throw std::logic_error("stream write");
        benchmark::DoNotOptimize(bytes.data());
    });
}

void StreamRead(benchmark::State& state)
{
    BitmapMap map = mapLikeMap();
    Bytes bytes;
    BufferStreamAdaptor out(bytes);
    map.writeToStream(out);
    runAgainstMemcpy(state, map.getMapData(), [&] {
        Map read;
        BufferStreamAdaptor stream(bytes);
        if (!read.readFromStream(stream))
            throw std::logic_error("stream read");
        benchmark::DoNotOptimize(read.getMapData().data());
    });
}

void JsonWrite(benchmark::State& state)
{
    const Map map = mapLikeMap();
    runAgainstMemcpy(state, map.getMapData(), [&] {
        const std::string text = kova_test::compactJson(kova::json::toJson<Map>(map));
        benchmark::DoNotOptimize(text.data());
    });
}

void JsonRead(benchmark::State& state)
{
    const Map map = mapLikeMap();
    const std::string text = kova_test::compactJson(kova::json::toJson<Map>(map));
    runAgainstMemcpy(state, map.getMapData(), [&] {
        const Map read = kova::json::fromJson<Map>(parse(text));
        if (read.getMapData().size() != map.getMapData().size())
            throw std::logic_error("json read");
    });
    state.counters["text_bytes"] = static_cast<double>(text.size());
}

BENCHMARK(StreamWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(StreamRead)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(JsonRead)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
