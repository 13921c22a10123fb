// Converters beside what a jsoncpp user writes by hand for the same payload, with jsoncpp
// used as such a user uses it: one reused Json::Reader to parse, one reused
// Json::FastWriter to write (the connection writes so too; it reads with its own packet
// parser, measured in packet_parser_bench). Decoding is compared with the parse alone;
// encoding with the same Json::Value built field by field and written (the hand-built text
// is checked to be the converter's, and every decode, parse and write is checked). Each
// pair is taken in turns in one benchmark (see alternation.h), a batch of calls per turn
// for the small record. Goals: parse and decode within 1.5x of the parse alone; encode and
// write within 1.3x of the hand-built value written.
#include <kova/json/motion_planner_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>

#include <kova/system/util/base64.h>
#include <kova/system/util/rle.h>

#include "alternation.h"
#include "goal_report.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using kova::features::motion_planner::Path;
using kova::features::system_resource::LaserScan;
using kova::robot_platforms::detail::objects::MoveActionInfo;

LaserScan laserScan()
{
    std::vector<kova::core::LaserPoint> points;
    for (int i = 0; i < 720; ++i)
        points.emplace_back(1.0f + 0.01f * (i % 300), 0.5f * i * 3.14159265f / 360.0f, i % 17 != 0);
    LaserScan scan(points);
    scan.setHasPose(true);
    scan.setPose(kova::core::Pose(kova::core::Location(1.25, -3.5, 0), kova::core::Rotation(0.75, 0, 0)));
    return scan;
}

MoveActionInfo moveActionInfo()
{
    MoveActionInfo info;
    info.timestamp = 1234567890;
    info.id = 42;
    info.action_name = "move_to";
    info.action_type = 1;
    return info;
}

Path path()
{
    std::vector<kova::core::Location> points;
    for (int i = 0; i < 2000; ++i)
        points.emplace_back(std::cos(i * 0.01) * 10.0, std::sin(i * 0.01) * 10.0, 0.0);
    return Path(points);
}

// ---- the records built by hand, as a jsoncpp user writes them ----

// Run-length coded, then base64, as the protocol carries byte blocks.
Json::Value byteBlock(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::uint8_t> block(bytes.size() + 16);
    std::uint32_t capacity = static_cast<std::uint32_t>(block.size());
    std::uint8_t s1 = 0x81, s2 = 0x7F;
    std::uint32_t in = 0, out = 0;
    while (kova::system::util::rleCompress(bytes.data(), static_cast<std::uint32_t>(bytes.size()), block.data(),
                                           &capacity, &s1, &s2, &in, &out) == -1) {
        capacity += 64;
        block.resize(capacity);
    }
    std::string text;
    kova::system::util::encodeBase64(block.data(), text, capacity);
    return Json::Value(text);
}

// Points as 12-byte records: distance and angle (little-endian floats, as on this host),
// the valid flag, three zero bytes.
Json::Value byHand(const LaserScan& scan)
{
    Json::Value value;
    value["x"] = scan.getPose().x();
    value["y"] = scan.getPose().y();
    value["yaw"] = scan.getPose().yaw();
    const std::vector<kova::core::LaserPoint>& points = scan.getLaserPoints();
    std::vector<std::uint8_t> bytes(points.size() * 12);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float distance = points[i].distance();
        const float angle = points[i].angle();
        std::memcpy(&bytes[i * 12], &distance, 4);
        std::memcpy(&bytes[i * 12 + 4], &angle, 4);
        bytes[i * 12 + 8] = points[i].valid() ? 1 : 0;
    }
    value["laser_points"] = byteBlock(bytes);
    return value;
}

Json::Value byHand(const MoveActionInfo& info)
{
    Json::Value value;
    value["timestamp"] = static_cast<Json::UInt>(info.timestamp);
    value["id"] = static_cast<Json::UInt>(info.id);
    value["action_name"] = info.action_name;
    value["action_type"] = info.action_type;
    return value;
}

// [x, y] pairs rounded to hundredths.
Json::Value byHand(const Path& path)
{
    Json::Value value;
    Json::Value& points = value["path_points"];
    for (const kova::core::Location& point : path.getPoints()) {
        Json::Value pair(Json::arrayValue);
        pair.append(std::floor(point.x() * 100.0 + 0.5) / 100.0);
        pair.append(std::floor(point.y() * 100.0 + 0.5) / 100.0);
        points.append(std::move(pair));
    }
    return value;
}

struct Writer
{
    Writer() { writer.omitEndingLineFeed(); }
    std::string operator()(const Json::Value& value) { return writer.write(value); }
    Json::FastWriter writer;
};

// Throws when the text does not parse.
struct Reader
{
    Json::Value operator()(const std::string& text)
    {
        Json::Value value;
        if (!reader.parse(text.data(), text.data() + text.size(), value, false))
            throw std::runtime_error("the text does not parse");
        return value;
    }
    Json::Reader reader;
};

// A decoder beside the parse alone, on the same text, each with its reused reader.
template <class T, class Same>
void decode(benchmark::State& state, const T& value, Same same, int calls)
{
    const std::string text = Writer()(kova::json::toJson(value));
    Reader decoder;
    Reader parser;
    kova_bench::alternate(
        state, kova_bench::Turns{calls}, "decode_us", [&] { return same(kova::json::fromJson<T>(decoder(text))); },
        "parse_us", [&] { return parser(text).isObject(); });
}

// An encoder beside the value built by hand, each written with its reused writer. The two
// texts are checked to be the same once; in the loop, each is checked to have its length.
template <class T>
void encode(benchmark::State& state, const T& value, int calls)
{
    Writer encoder;
    Writer byHandWriter;
    const std::string text = encoder(kova::json::toJson(value));
    if (byHandWriter(byHand(value)) != text) {
        state.SkipWithError("the value built by hand is not the converter's");
        return;
    }
    kova_bench::alternate(
        state, kova_bench::Turns{calls}, "encode_us",
        [&] { return encoder(kova::json::toJson(value)).size() == text.size(); }, "by_hand_us",
        [&] { return byHandWriter(byHand(value)).size() == text.size(); });
}

// Registers the two benchmarks of one payload and its two goals; `calls` per turn.
template <class T, class Same>
void payload(kova_bench::GoalReport& goals, const std::string& name, const T& value, Same same, int calls)
{
    const std::string decodeName = "Decode/" + name;
    const std::string encodeName = "Encode/" + name;
    benchmark::RegisterBenchmark(decodeName.c_str(), decode<T, Same>, value, same, calls);
    benchmark::RegisterBenchmark(encodeName.c_str(), encode<T>, value, calls);
    goals.atMost("decode_" + name, {decodeName, "decode_us"}, {decodeName, "parse_us"}, 1.5);
    goals.atMost("encode_" + name, {encodeName, "encode_us"}, {encodeName, "by_hand_us"}, 1.3);
}

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    payload(
        goals, "LaserScan720", laserScan(), [](const LaserScan& read) { return read.getLaserPoints().size() == 720u; },
        1);
    payload(goals, "MoveActionInfo", moveActionInfo(), [](const MoveActionInfo& read) {
        return read.id == 42u && read.action_name == "move_to";
    }, 32);
    payload(goals, "Path2000", path(), [](const Path& read) { return read.getPoints().size() == 2000u; }, 1);
    return goals.run(argc, argv);
}
