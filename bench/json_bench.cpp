// Converter cost beside jsoncpp's own work on the same payload, measured in the same run.
// Each benchmark times both parts of every iteration and reports
//   overhead = converter time / jsoncpp time   (goal: at most 0.5)
// Encode: toJson, then jsoncpp writes the text. Decode: jsoncpp parses, then fromJson.

#include <kova/json/motion_planner_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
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

std::string write(const Json::Value& value)
{
    static const Json::StreamWriterBuilder builder = [] {
        Json::StreamWriterBuilder b;
        b["indentation"] = "";
        return b;
    }();
    return Json::writeString(builder, value);
}

Json::Value parse(const std::string& text)
{
    static const Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    reader->parse(text.data(), text.data() + text.size(), &value, &errors);
    return value;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void report(benchmark::State& state, Clock::duration converter, Clock::duration jsoncpp)
{
    state.counters["converter_us"] = benchmark::Counter(seconds(converter) * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["jsoncpp_us"] = benchmark::Counter(seconds(jsoncpp) * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["overhead"] = seconds(converter) / seconds(jsoncpp);
}

template <class T>
void encode(benchmark::State& state, const T& value)
{
    Clock::duration converter{}, jsoncpp{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const Json::Value json = kova::json::toJson(value);
        const Clock::time_point t1 = Clock::now();
        std::string text = write(json);
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(text);
        converter += t1 - t0;
        jsoncpp += t2 - t1;
    }
    report(state, converter, jsoncpp);
}

template <class T>
void decode(benchmark::State& state, const T& value)
{
    const std::string text = write(kova::json::toJson(value));
    Clock::duration converter{}, jsoncpp{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const Json::Value json = parse(text);
        const Clock::time_point t1 = Clock::now();
        T read = kova::json::fromJson<T>(json);
        const Clock::time_point t2 = Clock::now();
        benchmark::DoNotOptimize(read);
        jsoncpp += t1 - t0;
        converter += t2 - t1;
    }
    report(state, converter, jsoncpp);
}

void BM_EncodeLaserScan720(benchmark::State& state) { encode(state, laserScan()); }
void BM_DecodeLaserScan720(benchmark::State& state) { decode(state, laserScan()); }
void BM_EncodeMoveActionInfo(benchmark::State& state) { encode(state, moveActionInfo()); }
void BM_DecodeMoveActionInfo(benchmark::State& state) { decode(state, moveActionInfo()); }
void BM_EncodePath2000(benchmark::State& state) { encode(state, path()); }
void BM_DecodePath2000(benchmark::State& state) { decode(state, path()); }

BENCHMARK(BM_EncodeLaserScan720);
BENCHMARK(BM_DecodeLaserScan720);
BENCHMARK(BM_EncodeMoveActionInfo);
BENCHMARK(BM_DecodeMoveActionInfo);
BENCHMARK(BM_EncodePath2000);
BENCHMARK(BM_DecodePath2000);

} // namespace

BENCHMARK_MAIN();
