// Cost of logging: a filtered-out call against an empty call, an enabled file line against
// writing the same line by hand, each pair taken in turns in one benchmark (see
// alternation.h), and eight threads sharing one file (an error when a line came out lost or
// interleaved). Goals: a filtered-out call within 4x of the empty call as a free function
// and 5x through a logger; an enabled file line (every line checked to be in the file)
// within 2x of the hand-written one.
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

#include "alternation.h"
#include "goal_report.h"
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

long lineCount(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    long lines = 0;
    while (std::getline(in, line))
        ++lines;
    return lines;
}

// A filtered-out call beside the empty call, 1000 calls per turn, with a file appender at
// INFO installed; an error when a line reached its file.
template <class Call>
void filteredBesideEmpty(benchmark::State& state, const std::string& file, Call call)
{
    std::string path;
    {
        FileAppenderScope scope(file);
        path = scope.path;
        int i = 0;
        kova_bench::alternate(
            state, kova_bench::Turns(1000), "filtered_us",
            [&] {
                call(++i);
                return true;
            },
            "empty_us",
            [&] {
                emptyFunction(++i);
                return true;
            });
    }
    if (!state.error_occurred() && lineCount(path) != 0)
        state.SkipWithError("filtered call: a line reached the file");
}

void BM_FilteredDebugFree(benchmark::State& state)
{
    filteredBesideEmpty(state, "filtered_free.log",
                        [](int i) { util::debug("bench.filtered", lineFormat, i, lineArgument); });
}
BENCHMARK(BM_FilteredDebugFree);

void BM_FilteredDebugLogger(benchmark::State& state)
{
    util::Logger logger("kova.robot_platforms.detail.TessaroTcpConnection");
    filteredBesideEmpty(state, "filtered_logger.log", [&logger](int i) { logger.debug(lineFormat, i, lineArgument); });
}
BENCHMARK(BM_FilteredDebugLogger);

// An enabled file line beside the same line formatted and written by hand, flushed like
// the file appender does; 100 lines per turn. Every logged line is checked to be in the file.
void BM_EnabledFileLine(benchmark::State& state)
{
    std::FILE* file = std::fopen(benchDirectory().file("bare.log").c_str(), "w+");
    if (file == nullptr) {
        state.SkipWithError("bare line: cannot open the file");
        return;
    }
    std::string path;
    long logged = 0;
    {
        FileAppenderScope scope("enabled.log");
        path = scope.path;
        util::Logger logger("bench.enabled");
        int i = 0;
        char message[256];
        char line[512];
        kova_bench::alternate(
            state, kova_bench::Turns(100), "logger_us",
            [&] {
                logger.info(lineFormat, ++i, lineArgument);
                ++logged;
                return true;
            },
            "by_hand_us",
            [&] {
                std::snprintf(message, sizeof(message), lineFormat, ++i, lineArgument);
                const int length =
                    std::snprintf(line, sizeof(line), "[%s] [%s] %s\n", "bench.enabled", "INFO", message);
                return std::fwrite(line, static_cast<std::size_t>(length), 1, file) == 1 && std::fflush(file) == 0;
            });
    }
    std::fclose(file);
    if (!state.error_occurred() && lineCount(path) != logged)
        state.SkipWithError("enabled file line: lines missing from the file");
}
BENCHMARK(BM_EnabledFileLine);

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
        long lines = 0;
        if (!fileIsWhole(path, lines))
            state.SkipWithError("eight threads, one file: lines lost or interleaved");
        state.counters["lines"] = static_cast<double>(lines);
    }
}
BENCHMARK(BM_EightThreadsOneFile)->Threads(8)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("filtered_free_call", {"BM_FilteredDebugFree", "filtered_us"}, {"BM_FilteredDebugFree", "empty_us"},
                 4.0);
    goals.atMost("filtered_logger_call", {"BM_FilteredDebugLogger", "filtered_us"},
                 {"BM_FilteredDebugLogger", "empty_us"}, 5.0);
    goals.atMost("enabled_file_line", {"BM_EnabledFileLine", "logger_us"}, {"BM_EnabledFileLine", "by_hand_us"}, 2.0);
    return goals.run(argc, argv);
}
