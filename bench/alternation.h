// Two operations on one fixture (one server, one connection) measured in one benchmark: the
// loop runs both in turn, the first one first on even iterations and the second one first on
// odd ones, so that load and the fixture's state fall on both alike. Each operation is a
// checked step (see checked.h); its mean real time per call, in microseconds, becomes the
// counter named after it:
//
//   kova_bench::alternate(state, "client_us", [&] { ... return ok; },
//                         "connection_us", [&] { ... return ok; });
//   goals.atMost("get_pose", {"BM_GetPose", "client_us"}, {"BM_GetPose", "connection_us"}, 1.3);
//
// The benchmark's own time is that of one call of each. A failed step ends the benchmark
// with its error, and no counters are set.
#pragma once

#include "checked.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace kova_bench {

template <class First, class Second>
void alternate(benchmark::State& state, const char* firstName, First&& first, const char* secondName,
               Second&& second)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration firstTime{};
    Clock::duration secondTime{};
    const auto timed = [&state](const char* name, Clock::duration& total, auto& step) {
        const Clock::time_point start = Clock::now();
        const bool ok = checked(state, name, step);
        total += Clock::now() - start;
        return ok;
    };
    bool firstFirst = true;
    for (auto _ : state) {
        const bool ok = firstFirst ? timed(firstName, firstTime, first) && timed(secondName, secondTime, second)
                                   : timed(secondName, secondTime, second) && timed(firstName, firstTime, first);
        firstFirst = !firstFirst;
        if (!ok)
            break;
    }
    if (state.error_occurred() || state.iterations() == 0)
        return;
    const auto microseconds = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / static_cast<double>(state.iterations());
    };
    state.counters[firstName] = microseconds(firstTime);
    state.counters[secondName] = microseconds(secondTime);
}

} // namespace kova_bench
