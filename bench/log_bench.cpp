// Cost of logging: a filtered-out call against an empty call, an enabled file line against
// writing the same line by hand, and eight threads sharing one file. The ratios are printed
// after the run, with whether the eight-thread file came out whole.
#include <kova/system/util/file_log_appender.h>
#include <kova/system/util/log.h>
#include <kova/system/util/log_manager.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "support/temporary_directory.h"

namespace util = kova::system::util;

namespace {

const char* const lineFormat = "value %d of %s";
const char* const lineArgument = "a moderately long argument text";

kova_test::TemporaryDirectory& benchDirectory()
{
    static kova_test::TemporaryDirectory dir;
    return dir;
}

// Installs one file appender at INFO on the default manager for the benchmark's life.
struct FileAppenderScope
{
    explicit FileAppenderScope(const std::string& name)
        : path(benchDirectory().file(name)),
          appender(boost::make_shared<util::FileLogAppender>(path, util::log_level::info))
    {
        util::LogManager::getDefault()->addAppender(appender);
    }
    ~FileAppenderScope() { util::LogManager::getDefault()->removeAppender(appender); }

    std::string path;
    boost::shared_ptr<util::FileLogAppender> appender;
};

__attribute__((noinline)) void emptyFunction(int value)
{
    benchmark::DoNotOptimize(value);
}

void BM_EmptyFunctionCall(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
        emptyFunction(++i);
}
BENCHMARK(BM_EmptyFunctionCall);

void BM_FilteredDebugFree(benchmark::State& state)
{
    FileAppenderScope scope("filtered_free.log");
    int i = 0;
    for (auto _ : state)
        util::debug("bench.filtered", lineFormat, ++i, lineArgument);
}
BENCHMARK(BM_FilteredDebugFree);

void BM_FilteredDebugLogger(benchmark::State& state)
{
    FileAppenderScope scope("filtered_logger.log");
    util::Logger logger("kova.robot_platforms.detail.TessaroTcpConnection");
    int i = 0;
    for (auto _ : state)
        logger.debug(lineFormat, ++i, lineArgument);
}
BENCHMARK(BM_FilteredDebugLogger);

void BM_EnabledFileLine(benchmark::State& state)
{
    FileAppenderScope scope("enabled.log");
    util::Logger logger("bench.enabled");
    int i = 0;
    for (auto _ : state)
        logger.info(lineFormat, ++i, lineArgument);
}
BENCHMARK(BM_EnabledFileLine);

// The same line formatted and written by hand, flushed like the file appender does.
void BM_BareFwriteLine(benchmark::State& state)
{
    std::FILE* file = std::fopen(benchDirectory().file("bare.log").c_str(), "w+");
    char message[256];
    char line[512];
    int i = 0;
    for (auto _ : state) {
        std::snprintf(message, sizeof(message), lineFormat, ++i, lineArgument);
        const int length = std::snprintf(line, sizeof(line), "[%s] [%s] %s\n", "bench.enabled",
                                         "INFO", message);
        std::fwrite(line, static_cast<std::size_t>(length), 1, file);
        std::fflush(file);
    }
    std::fclose(file);
}
BENCHMARK(BM_BareFwriteLine);

bool eightThreadFileWhole = false;
long eightThreadLines = 0;

// Every line whole and, per thread, numbered 0, 1, 2, ... without a gap.
bool fileIsWhole(const std::string& path, long& lines)
{
    std::ifstream in(path);
    const std::regex pattern(R"(\[bench\.thread(\d+)\] \[INFO\] line (\d+) [x]{64})");
    std::map<int, long> next;
    std::string line;
    lines = 0;
    while (std::getline(in, line)) {
        std::smatch match;
        if (!std::regex_match(line, match, pattern))
            return false;
        if (std::stol(match[2]) != next[std::stoi(match[1])]++)
            return false;
        ++lines;
    }
    return true;
}

void BM_EightThreadsOneFile(benchmark::State& state)
{
    static FileAppenderScope* scope = nullptr;
    if (state.thread_index() == 0)
        scope = new FileAppenderScope("eight_threads.log");
    const std::string channel = "bench.thread" + std::to_string(state.thread_index());
    const std::string padding(64, 'x');
    util::Logger logger(channel);
    long i = 0;
    for (auto _ : state)
        logger.info("line %ld %s", i++, padding.c_str());
    state.SetItemsProcessed(i);
    if (state.thread_index() == 0) {
        const std::string path = scope->path;
        delete scope;
        scope = nullptr;
        eightThreadFileWhole = fileIsWhole(path, eightThreadLines);
    }
}
BENCHMARK(BM_EightThreadsOneFile)->Threads(8)->UseRealTime();

// Console output plus the goals, computed from this run's own figures.
class GoalReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double empty = times_["BM_EmptyFunctionCall"];
        report("filtered free call / empty call", times_["BM_FilteredDebugFree"] / empty, 5.0);
        report("filtered logger call / empty call", times_["BM_FilteredDebugLogger"] / empty, 5.0);
        report("enabled file line / bare fwrite line",
               times_["BM_EnabledFileLine"] / times_["BM_BareFwriteLine"], 3.0);
        std::printf("eight threads, one file: %ld lines, %s\n", eightThreadLines,
                    eightThreadFileWhole ? "none lost or interleaved" : "BROKEN");
    }

private:
    static void report(const char* what, double ratio, double goal)
    {
        std::printf("%s: %.2fx (goal at most %.0fx) %s\n", what, ratio, goal,
                    ratio <= goal ? "met" : "MISSED");
    }

    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
