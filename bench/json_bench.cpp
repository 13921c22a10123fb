// Converters beside what a jsoncpp user writes by hand for the same payload, with jsoncpp
// used as the connection uses it: one reused Json::Reader to parse, one reused
// Json::FastWriter to write. Decoding is compared with the parse alone; encoding with the
// same Json::Value built field by field and written (the hand-built text is checked to be
// the converter's, and every decode and parse is checked). Goals: parse and decode within
// 1.5x of the parse alone; encode and write within 1.3x of the hand-built value written.
#include <kova/json/motion_planner_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>

#include <kova/system/util/base64.h>
#include <kova/system/util/rle.h>

#include "checked.h"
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

template <class T>
void parse(benchmark::State& state, const T& value)
{
    const std::string text = Writer()(kova::json::toJson(value));
    Reader reader;
    for (auto _ : state)
        if (!kova_bench::checked(state, "parse", [&] { return reader(text).isObject(); }))
            break;
}

// `same` tells whether a decoded value is the payload.
template <class T, class Same>
void parseAndDecode(benchmark::State& state, const T& value, Same same)
{
    const std::string text = Writer()(kova::json::toJson(value));
    Reader reader;
    for (auto _ : state)
        if (!kova_bench::checked(state, "parse and decode", [&] { return same(kova::json::fromJson<T>(reader(text))); }))
            break;
}

template <class T>
void buildAndWrite(benchmark::State& state, const T& value)
{
    Writer writer;
    if (writer(byHand(value)) != writer(kova::json::toJson(value))) {
        state.SkipWithError("the value built by hand is not the converter's");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(writer(byHand(value)));
}

template <class T>
void encodeAndWrite(benchmark::State& state, const T& value)
{
    Writer writer;
    for (auto _ : state)
        benchmark::DoNotOptimize(writer(kova::json::toJson(value)));
}

// Registers the four benchmarks of one payload and its two goals.
template <class T, class Same>
void payload(kova_bench::GoalReport& goals, const std::string& name, const T& value, Same same)
{
    benchmark::RegisterBenchmark(("Parse/" + name).c_str(), parse<T>, value);
    benchmark::RegisterBenchmark(("ParseAndDecode/" + name).c_str(), parseAndDecode<T, Same>, value, same);
    benchmark::RegisterBenchmark(("BuildAndWrite/" + name).c_str(), buildAndWrite<T>, value);
    benchmark::RegisterBenchmark(("EncodeAndWrite/" + name).c_str(), encodeAndWrite<T>, value);
    goals.atMost("decode_" + name, "ParseAndDecode/" + name, "Parse/" + name, 1.5);
    goals.atMost("encode_" + name, "EncodeAndWrite/" + name, "BuildAndWrite/" + name, 1.3);
}

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    payload(goals, "LaserScan720", laserScan(),
            [](const LaserScan& read) { return read.getLaserPoints().size() == 720u; });
    payload(goals, "MoveActionInfo", moveActionInfo(), [](const MoveActionInfo& read) {
        return read.id == 42u && read.action_name == "move_to";
    });
    payload(goals, "Path2000", path(), [](const Path& read) { return read.getPoints().size() == 2000u; });
    return goals.run(argc, argv);
}
