// Requests with large payloads against a fake controller on 127.0.0.1, each beside its
// baseline in turns in one benchmark (see alternation.h).
//
// GetMapData: "getmapdata" of a 2048 x 2048 bitmap map, the client asking and waiting for
// the decoded Map, beside the decode of the same reply frame on the link's own parser
// (parsePacket, then the map reader). Goal: end to end within 1.7x of the decode (the turns
// gave 1.2 to 1.4).
//
// FirmwareUpgrade: the call that hands a 16 MB image to the connection (byte block, JSON
// text, send buffer; the controller's reply is waited for untimed), beside the same
// request text made by hand with jsoncpp. Goal: the call within 1.3x of the hand-made text.
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/json/map_converters.h>
#include <kova/robot_platforms/detail/tessaro_packet_parser.h>
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/system/util/invoke_and_wait.h>

#include "alternation.h"
#include "checked.h"
#include "completions.h"
#include "goal_report.h"
#include "support/fake_controller.h"
#include "support/map_like_cells.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <json/writer.h>

#include <cstdint>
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

const int kSide = 2048;

// The reply's result, the same for every benchmark, made once.
const Json::Value& mapResult()
{
    static const Json::Value result = [] {
        BitmapMap map = BitmapMap::create();
        map.setMapData(-51.2f, -51.2f, kSide, kSide, 0.05f,
                       kova_test::mapLikeCells(static_cast<std::size_t>(kSide) * kSide), 0);
        return kova::json::toJson<Map>(map);
    }();
    return result;
}

const std::size_t kCellCount = static_cast<std::size_t>(kSide) * kSide;

// A client connected to `fake`, or null (the benchmark ended) when it cannot connect.
boost::shared_ptr<TessaroTcpClient> connected(benchmark::State& state, kova_test::FakeController& fake)
{
    const boost::shared_ptr<TessaroTcpClient> client = boost::make_shared<TessaroTcpClient>();
    const bool ok = kova_bench::checked(state, "connect", [&] {
        invokeAndWait<void>(10000, [&](CompletionOf<void> done) { client->connect("127.0.0.1", fake.port(), done); });
        return true;
    });
    return ok ? client : nullptr;
}

// The request end to end beside the decode of the same reply frame, in turns on one fake.
void GetMapData(benchmark::State& state)
{
    kova_test::FakeController fake;
    fake.respond([reply = kova_test::FakeReply::result(mapResult())](const kova_test::FakeRequest&) {
        return std::vector<kova_test::FakeReply>{reply};
    });
    const boost::shared_ptr<TessaroTcpClient> client = connected(state, fake);
    if (!client)
        return;
    std::string frame = kova_test::responseFrame(1234567890, mapResult());
    frame.resize(frame.size() - 4); // the delimiter
    kova_bench::alternate(
        state, "end_to_end_us",
        [&] {
            // A named handle: the cells of a temporary one would be copied out.
            const Map map = invokeAndWait<Map>(30000, [&](CompletionOf<Map> done) {
                client->getMapData(MapTypeBitmapMap, kova::core::Rectangle(), MapKindExploreMap, done);
            });
            return map.getMapData().size() == kCellCount;
        },
        "decode_us",
        [&] {
            Json::Value value;
            if (!kova::robot_platforms::detail::parsePacket(frame.data(), frame.data() + frame.size(), value))
                throw std::runtime_error("map text does not parse");
            const Map map = kova::json::fromJson<Map>(value["result"]);
            return map.getMapData().size() == kCellCount;
        });
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
}

BENCHMARK(GetMapData)->UseRealTime()->Unit(benchmark::kMillisecond);

std::vector<unsigned char> image()
{
    std::mt19937 random(99);
    std::vector<unsigned char> bytes(16u << 20);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(random() % 7 == 0 ? 0 : random());
    return bytes;
}


// The call beside the request written by hand (the image's byte block in the command's
// JSON, written with a reused writer and ended with the delimiter, ready to send), in
// turns. The call's completion (the controller's reply) is waited for off the clock.
void FirmwareUpgrade(benchmark::State& state)
{
    const std::vector<unsigned char> bytes = image();
    kova_test::FakeController fake;
    fake.respond([](const kova_test::FakeRequest&) {
        return std::vector<kova_test::FakeReply>{kova_test::FakeReply::result(Json::Value(Json::objectValue))};
    });
    const boost::shared_ptr<TessaroTcpClient> client = connected(state, fake);
    if (!client)
        return;
    const auto finished = std::make_shared<kova_bench::Completions>();
    std::size_t calls = 0;
    bool pending = false;
    const auto call = [&] {
        client->startFirmwareUpgrade(bytes,
                                     [finished](const boost::system::error_code& code) { finished->add(code, !code); });
        ++calls;
        pending = true;
        return true;
    };
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    std::uint32_t requestId = 1;
    const auto byHand = [&] {
        Json::Value command;
        command["args"]["binary"] = kova::json::toJson(bytes);
        command["command"] = "startfwupgrade";
        command["request_id"] = requestId++;
        std::string text = writer.write(command);
        text += kova::robot_platforms::detail::TessaroTcpConnectionHandler::kDelimiter;
        benchmark::DoNotOptimize(text.data());
        return text.size() > bytes.size();
    };
    kova_bench::Turns turns;
    turns.settle = [&] {
        if (!pending)
            return true;
        pending = false;
        return finished->waitFor(calls);
    };
    // One untimed call of each first: the first use of buffers this large is slower.
    if (!kova_bench::checked(state, "warm-up", [&] { return call() && turns.settle() && byHand(); }))
        return;
    kova_bench::alternate(state, turns, "call_us", call, "by_hand_us", byHand);
}

// Every image stays recorded in the fake: a few iterations only.
BENCHMARK(FirmwareUpgrade)->UseRealTime()->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("getmapdata", {"GetMapData", "end_to_end_us"}, {"GetMapData", "decode_us"}, 1.7);
    goals.atMost("firmware_upgrade", {"FirmwareUpgrade", "call_us"}, {"FirmwareUpgrade", "by_hand_us"}, 1.3);
    return goals.run(argc, argv);
}
