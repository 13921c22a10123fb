// Goals of a benchmark program, printed after the run as one plain line each:
//
//   RATIO <program>.<goal> <value> <= <limit> met|MISSED n=<runs> stat=median
//
// (">=" for a floor). When both measures belong to one benchmark, the value is the median
// of the ratios of its repetitions, each numerator over the denominator of the same
// repetition; for two benchmarks, the median of the numerator's repetitions over the
// median of the denominator's. The same line comes out with --benchmark_repetitions=3 and
// without (n=1). A figure is a ratio without a limit, printed among the goals in the order
// they were given:
//
//   FIGURE <program>.<name> <value> n=<runs> stat=median
//
// The table itself is printed by the library's own reporter, as chosen by
// --benchmark_format and --benchmark_color: colour codes only when standard output is a
// terminal.
//
// A measure is a benchmark's real time per iteration (manual time for UseManualTime;
// wall time over all threads' iterations for Threads(n), i.e. the inverse of the rate),
// or one of its counters. A benchmark is named as in the table, without the suffixes
// /min_time:, /min_warmup_time:, /iterations:, /repeats:, /real_time, /manual_time and
// /process_time: for example "BM_Framing/1048576/1460" or "BM_RoundTrip/threads:16". A goal
// whose benchmarks did not run (left out by --benchmark_filter) prints nothing; one whose
// benchmark ran without a figure (an error, a missing counter) prints "none ... MISSED n=0".
//
// Usage, in place of BENCHMARK_MAIN():
//
//   int main(int argc, char** argv)
//   {
//       kova_bench::GoalReport goals;
//       goals.atMost("stream_read", {"StreamRead", "stream_read_us"}, {"StreamRead", "memcpy_us"}, 3.0);
//       goals.atMost("p99", {"BM_RoundTrip", "p99_us"}, {"BM_RawPingPong", "p99_us"}, 3.0);
//       goals.atLeast("callers_16", "BM_RoundTrip", "BM_RoundTrip/threads:16", 4.0);
//       goals.figure("p99_unpinned", {"BM_RoundTrip", "p99_us"}, {"BM_RawPingPong", "p99_us"});
//       return goals.run(argc, argv);
//   }
//
// The program name is the executable's file name; run() always returns 0 (the figures
// are a report, not a gate).
//
// Noise: the report runs three repetitions of every benchmark in random interleaving
// (--benchmark_repetitions=3 --benchmark_enable_random_interleaving=true, added by run()
// for each of the two the command line and the environment leave unset), so a burst of
// load spreads over both sides of a ratio. A measured side and a baseline that share one
// fixture (one server, one connection) interleave inside one benchmark instead: its loop
// alternates the two and reports both as counters.
//
// A measured operation checks its outcome; a failure ends the benchmark with
// state.SkipWithError, and its goals then print "none ... MISSED n=0".
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kova_bench {

// A benchmark's time per iteration, or one of its counters when `counter` is given.
struct Measure
{
    Measure(const char* benchmark) : benchmark(benchmark) {}
    Measure(std::string benchmark) : benchmark(std::move(benchmark)) {}
    Measure(std::string benchmark, std::string counter)
        : benchmark(std::move(benchmark)), counter(std::move(counter))
    {
    }

    std::string benchmark;
    std::string counter;
};

class GoalReport
{
public:
    // numerator / denominator <= limit
    void atMost(std::string goal, Measure numerator, Measure denominator, double limit)
    {
        goals_.push_back({std::move(goal), std::move(numerator), std::move(denominator), limit, true});
    }

    // numerator / denominator >= limit
    void atLeast(std::string goal, Measure numerator, Measure denominator, double limit)
    {
        goals_.push_back({std::move(goal), std::move(numerator), std::move(denominator), limit, false});
    }

    // numerator / denominator, printed with no limit
    void figure(std::string name, Measure numerator, Measure denominator)
    {
        goals_.push_back({std::move(name), std::move(numerator), std::move(denominator), 0, false, false});
    }

    // Parses the benchmark flags, runs the selected benchmarks and prints the goals.
    int run(int argc, char** argv)
    {
        const std::string program = argc > 0 ? baseName(argv[0]) : "bench";
        std::vector<std::string> added;
        std::vector<char*> arguments = withInterleaving(argc, argv, added);
        int count = static_cast<int>(arguments.size());
        benchmark::Initialize(&count, arguments.data());
        Recorder recorder(benchmark::CreateDefaultDisplayReporter());
        benchmark::RunSpecifiedBenchmarks(&recorder);
        for (const Goal& goal : goals_)
            print(program, goal, recorder);
        std::fflush(stdout);
        benchmark::Shutdown();
        return 0;
    }

private:
    struct Goal
    {
        std::string name;
        Measure numerator;
        Measure denominator;
        double limit;
        bool atMost;
        bool hasLimit = true;
    };

    struct Figure
    {
        double value = 0;
        long runs = 0;
    };

    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }

    // Keeps every repetition's figures, then hands the runs on to the display reporter.
    class Recorder : public benchmark::BenchmarkReporter
    {
    public:
        explicit Recorder(benchmark::BenchmarkReporter* display) : display_(display) {}

        bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

        void ReportRuns(const std::vector<Run>& runs) override
        {
            for (const Run& run : runs)
                record(run);
            display_->ReportRuns(runs);
        }

        void Finalize() override { display_->Finalize(); }

        bool ran(const Measure& measure) const { return seen_.count(measure.benchmark) > 0; }

        // numerator / denominator: the median of the per-repetition ratios when both are
        // figures of every repetition of one benchmark, else the ratio of the medians (with
        // aggregates only, the library's). No runs when a denominator is not positive.
        Figure ratio(const Measure& numerator, const Measure& denominator) const
        {
            const auto top = samples_.find(key(numerator));
            const auto bottom = samples_.find(key(denominator));
            if (numerator.benchmark == denominator.benchmark && top != samples_.end() && bottom != samples_.end()
                && top->second.size() == bottom->second.size()) {
                std::vector<double> ratios;
                for (std::size_t i = 0; i < top->second.size(); ++i) {
                    if (bottom->second[i] <= 0)
                        return Figure();
                    ratios.push_back(top->second[i] / bottom->second[i]);
                }
                return Figure{median(ratios), static_cast<long>(ratios.size())};
            }
            const Figure over = figure(numerator);
            const Figure under = figure(denominator);
            if (over.runs == 0 || under.runs == 0 || under.value <= 0)
                return Figure();
            return Figure{over.value / under.value, std::min(over.runs, under.runs)};
        }

    private:
        static std::string key(const Measure& measure) { return measure.benchmark + '\n' + measure.counter; }

        // The median over repetitions; with aggregates only, the library's median.
        Figure figure(const Measure& measure) const
        {
            const auto samples = samples_.find(key(measure));
            if (samples != samples_.end())
                return Figure{median(samples->second), static_cast<long>(samples->second.size())};
            const auto found = medians_.find(key(measure));
            return found != medians_.end() ? found->second : Figure();
        }

        void record(const Run& run)
        {
            const std::string name = shortName(run.run_name);
            seen_.insert(name);
            if (run.error_occurred)
                return;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                return;
            auto keep = [&](const std::string& counter, double value) {
                const std::string measure = key(Measure(name, counter));
                if (median)
                    medians_[measure] = Figure{value, static_cast<long>(run.repetitions)};
                else
                    samples_[measure].push_back(value);
            };
            keep("", run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
            for (const auto& counter : run.counters)
                keep(counter.first, counter.second.value);
        }

        static std::string shortName(const benchmark::BenchmarkName& name)
        {
            std::string shortName = name.function_name;
            for (const std::string* part : {&name.args, &name.threads})
                if (!part->empty())
                    shortName += '/' + *part;
            return shortName;
        }

        benchmark::BenchmarkReporter* display_;
        std::set<std::string> seen_;
        std::map<std::string, std::vector<double>> samples_;
        std::map<std::string, Figure> medians_;
    };

    // The command line with --benchmark_repetitions=3 and
    // --benchmark_enable_random_interleaving=true added where neither it nor the
    // environment (BENCHMARK_REPETITIONS, ...) sets them; `added` owns the added texts.
    static std::vector<char*> withInterleaving(int argc, char** argv, std::vector<std::string>& added)
    {
        const std::pair<const char*, const char*> defaults[] = {
            {"benchmark_repetitions", "3"}, {"benchmark_enable_random_interleaving", "true"}};
        std::vector<char*> arguments(argv, argv + argc);
        char** const options = argc > 0 ? argv + 1 : argv;
        added.reserve(2);
        for (const auto& flag : defaults) {
            const std::string option = std::string("--") + flag.first;
            const bool given = std::any_of(options, argv + argc, [&](const char* text) {
                const std::string argument = text;
                return argument.compare(0, option.size(), option) == 0
                       && (argument.size() == option.size() || argument[option.size()] == '=');
            });
            std::string variable = flag.first;
            std::transform(variable.begin(), variable.end(), variable.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            if (given || std::getenv(variable.c_str()) != nullptr)
                continue;
            added.push_back(option + '=' + flag.second);
            arguments.push_back(&added.back()[0]);
        }
        return arguments;
    }

    static std::string baseName(const std::string& path)
    {
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    static void print(const std::string& program, const Goal& goal, const Recorder& recorder)
    {
        if (!recorder.ran(goal.numerator) || !recorder.ran(goal.denominator))
            return;
        const Figure ratio = recorder.ratio(goal.numerator, goal.denominator);
        if (!goal.hasLimit) {
            if (ratio.runs == 0)
                std::printf("FIGURE %s.%s none n=0 stat=median\n", program.c_str(), goal.name.c_str());
            else
                std::printf("FIGURE %s.%s %.2f n=%ld stat=median\n", program.c_str(), goal.name.c_str(),
                            ratio.value, ratio.runs);
            return;
        }
        const char* comparison = goal.atMost ? "<=" : ">=";
        if (ratio.runs == 0) {
            std::printf("RATIO %s.%s none %s %g MISSED n=0 stat=median\n", program.c_str(),
                        goal.name.c_str(), comparison, goal.limit);
            return;
        }
        const bool met = goal.atMost ? ratio.value <= goal.limit : ratio.value >= goal.limit;
        std::printf("RATIO %s.%s %.2f %s %g %s n=%ld stat=median\n", program.c_str(), goal.name.c_str(),
                    ratio.value, comparison, goal.limit, met ? "met" : "MISSED", ratio.runs);
    }

    std::vector<Goal> goals_;
};

} // namespace kova_bench
