// Converters beside jsoncpp's own work on the same payload, with jsoncpp used as the
// connection uses it: one reused Json::Reader to parse, Json::FastWriter to write.
// Goals: parse and decode within 1.5x of the parse alone; encode and write within 2x of
// writing the same value alone.
#include <kova/json/motion_planner_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>

#include "goal_report.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <stdexcept>
#include <string>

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

struct Writer
{
    Writer() { writer.omitEndingLineFeed(); }
    std::string operator()(const Json::Value& value) { return writer.write(value); }
    Json::FastWriter writer;
};

struct Reader
{
    Json::Value operator()(const std::string& text)
    {
        Json::Value value;
        if (!reader.parse(text.data(), text.data() + text.size(), value, false))
            throw std::logic_error("json parse");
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
        benchmark::DoNotOptimize(reader(text));
}

template <class T>
void parseAndDecode(benchmark::State& state, const T& value)
{
    const std::string text = Writer()(kova::json::toJson(value));
    Reader reader;
    for (auto _ : state) {
        T read = kova::json::fromJson<T>(reader(text));
        benchmark::DoNotOptimize(read);
    }
}

template <class T>
void write(benchmark::State& state, const T& value)
{
    const Json::Value json = kova::json::toJson(value);
    Writer writer;
    for (auto _ : state)
        benchmark::DoNotOptimize(writer(json));
}

template <class T>
void encodeAndWrite(benchmark::State& state, const T& value)
{
    Writer writer;
    for (auto _ : state)
        benchmark::DoNotOptimize(writer(kova::json::toJson(value)));
}

// Registers the four benchmarks of one payload and its two goals.
template <class T>
void payload(kova_bench::GoalReport& goals, const std::string& name, const T& value)
{
    benchmark::RegisterBenchmark(("Parse/" + name).c_str(), parse<T>, value);
    benchmark::RegisterBenchmark(("ParseAndDecode/" + name).c_str(), parseAndDecode<T>, value);
    benchmark::RegisterBenchmark(("Write/" + name).c_str(), write<T>, value);
    benchmark::RegisterBenchmark(("EncodeAndWrite/" + name).c_str(), encodeAndWrite<T>, value);
    goals.atMost("decode_" + name, "ParseAndDecode/" + name, "Parse/" + name, 1.5);
    goals.atMost("encode_" + name, "EncodeAndWrite/" + name, "Write/" + name, 2.0);
}

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    payload(goals, "LaserScan720", laserScan());
    payload(goals, "MoveActionInfo", moveActionInfo());
    payload(goals, "Path2000", path());
    return goals.run(argc, argv);
}
