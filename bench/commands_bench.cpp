// Requests with large payloads against a fake controller on 127.0.0.1.
//
// GetMapDataEndToEnd: "getmapdata" of a 2048 x 2048 bitmap map; the client asks and waits
// for the decoded Map. Every iteration also decodes the same reply text alone (jsoncpp
// parse and the map reader); the counter "ratio" is the end-to-end time over the decode
// alone. Goal: ratio at most 1.5.
//
// StartFirmwareUpgrade: the call that hands a 16 MB image to the connection (byte block,
// JSON text, send buffer), beside the byte-block encoding alone ("ratio"). The image is
// encoded once and moved on, so the call costs little more than the encoding and one
// writing of the text.
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/json/map_converters.h>
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/system/util/invoke_and_wait.h>

#include "support/fake_controller.h"

#include "support/json_text.h"
#include "support/map_like_cells.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <json/reader.h>
#include <json/writer.h>

#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kova::features::location_provider;
using kova::robot_platforms::detail::TessaroTcpClient;
using kova::system::util::CompletionOf;
using kova::system::util::invokeAndWait;
using Clock = std::chrono::steady_clock;

const int kSide = 2048;

// Long runs of free, unknown and occupied cells with noise, as a scanned floor looks.
BitmapMap mapLikeMap()
{
    BitmapMap map = BitmapMap::create();
    map.setMapData(-51.2f, -51.2f, kSide, kSide, 0.05f,
                   kova_test::mapLikeCells(static_cast<std::size_t>(kSide) * kSide), 0);
    return map;
}


Map decodeAlone(const std::string& text)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, nullptr))
        throw std::runtime_error("map text");
    return kova::json::fromJson<Map>(value);
}

void GetMapDataEndToEnd(benchmark::State& state)
{
    const BitmapMap map = mapLikeMap();
    const std::string resultText = kova_test::compactJson(kova::json::toJson<Map>(map));
    const std::size_t cellCount = map.getMapData().size();

    kova_test::FakeController fake;
    fake.respond([&resultText](const kova_test::FakeRequest& request) {
        return std::vector<kova_test::FakeReply>{kova_test::FakeReply::raw(
            "{\"request_id\":" + std::to_string(request.requestId) + ",\"result\":" + resultText + "}\r\n\r\n")};
    });
    const boost::shared_ptr<TessaroTcpClient> client = boost::make_shared<TessaroTcpClient>();
    invokeAndWait<void>(10000, [&](CompletionOf<void> done) { client->connect("127.0.0.1", fake.port(), done); });

    double endToEndSeconds = 0;
    double decodeSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const Map alone = decodeAlone(resultText);
        const auto t1 = Clock::now();
        const Map fetched = invokeAndWait<Map>(30000, [&](CompletionOf<Map> done) {
            client->getMapData(MapTypeBitmapMap, kova::core::Rectangle(), MapKindExploreMap, done);
        });
        const auto t2 = Clock::now();
        if (alone.getMapData().size() != cellCount || fetched.getMapData().size() != cellCount)
            throw std::logic_error("map size");
        const double e = std::chrono::duration<double>(t2 - t1).count();
        endToEndSeconds += e;
        decodeSeconds += std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(e);
    }
    state.counters["decode_alone_us"] = benchmark::Counter(decodeSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = decodeSeconds > 0 ? endToEndSeconds / decodeSeconds : 0;
    state.counters["text_bytes"] = static_cast<double>(resultText.size());
}

BENCHMARK(GetMapDataEndToEnd)->UseManualTime()->Unit(benchmark::kMicrosecond);

void StartFirmwareUpgrade(benchmark::State& state)
{
    std::mt19937 random(99);
    std::vector<unsigned char> image(16u << 20);
    for (unsigned char& byte : image)
        byte = static_cast<unsigned char>(random() % 7 == 0 ? 0 : random());

    kova_test::FakeController fake;
    const boost::shared_ptr<TessaroTcpClient> client = boost::make_shared<TessaroTcpClient>();
    invokeAndWait<void>(10000, [&](CompletionOf<void> done) { client->connect("127.0.0.1", fake.port(), done); });

    double callSeconds = 0;
    double encodeSeconds = 0;
    std::size_t expectedRequests = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const Json::Value block = kova::json::toJson(image);
        benchmark::DoNotOptimize(block.asCString());
        const auto t1 = Clock::now();
        client->startFirmwareUpgrade(image, [](const boost::system::error_code&) {});
        const auto t2 = Clock::now();
        const double c = std::chrono::duration<double>(t2 - t1).count();
        callSeconds += c;
        encodeSeconds += std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(c);
        if (!fake.waitForRequests(++expectedRequests, std::chrono::seconds(60)))
            throw std::runtime_error("the image did not arrive");
    }
    state.counters["encode_alone_us"] = benchmark::Counter(encodeSeconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = encodeSeconds > 0 ? callSeconds / encodeSeconds : 0;
}

// Every image stays recorded in the fake: a few iterations only.
BENCHMARK(StartFirmwareUpgrade)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
