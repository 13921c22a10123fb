// The two sides of a ratio measured in one benchmark, in turns: each iteration runs a turn
// of the first and a turn of the second, the first one first on even iterations and the
// second one first on odd ones, so that load, caches and a shared fixture's state fall on
// both alike. Each call is a checked step (see checked.h); a side's mean real time per
// call, in microseconds, becomes the counter named after it:
//
//   kova_bench::alternate(state, "client_us", [&] { ... return ok; },
//                         "connection_us", [&] { ... return ok; });
//   goals.atMost("get_pose", {"BM_GetPose", "client_us"}, {"BM_GetPose", "connection_us"}, 1.3);
//
// A call of a few microseconds or less is timed in a batch, so that the clock read does
// not weigh on it: Turns{32} makes a turn 32 calls of one side between two clock reads.
// Turns::settle runs off the clock after every turn (a checked step too), for work a call
// leaves behind that must not fall on the next turn, such as a reply still to come.
//
// The benchmark's own time is that of one turn of each side. A failed step ends the
// benchmark with its error, and no counters are set.
#pragma once

#include "checked.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace kova_bench {

struct Turns
{
    explicit Turns(int calls = 1) : calls(calls) {}

    int calls;                    // calls of one side per turn
    std::function<bool()> settle; // after every turn, untimed; none when empty
};

template <class First, class Second>
void alternate(benchmark::State& state, const Turns& turns, const char* firstName, First&& first,
               const char* secondName, Second&& second)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration firstTime{};
    Clock::duration secondTime{};
    const auto turn = [&state, &turns](const char* name, Clock::duration& total, auto& step) {
        const Clock::time_point start = Clock::now();
        bool ok = true;
        for (int call = 0; call < turns.calls && ok; ++call)
            ok = checked(state, name, step);
        total += Clock::now() - start;
        return ok && (!turns.settle || checked(state, name, turns.settle));
    };
    bool firstFirst = true;
    for (auto _ : state) {
        const bool ok = firstFirst ? turn(firstName, firstTime, first) && turn(secondName, secondTime, second)
                                   : turn(secondName, secondTime, second) && turn(firstName, firstTime, first);
        firstFirst = !firstFirst;
        if (!ok)
            break;
    }
    if (state.error_occurred() || state.iterations() == 0)
        return;
    const double calls = static_cast<double>(state.iterations()) * turns.calls;
    const auto microseconds = [calls](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() / calls;
    };
    state.counters[firstName] = microseconds(firstTime);
    state.counters[secondName] = microseconds(secondTime);
}

template <class First, class Second>
void alternate(benchmark::State& state, const char* firstName, First&& first, const char* secondName,
               Second&& second)
{
    alternate(state, Turns{}, firstName, first, secondName, second);
}

} // namespace kova_bench
