// One checked step of a benchmark: `step` returns whether its outcome is right (or throws).
// A wrong outcome or an exception ends the benchmark with state.SkipWithError, naming
// `what` (and the exception's text); the caller then leaves the loop:
//
//   for (auto _ : state)
//       if (!kova_bench::checked(state, "getPose", [&] { return platform.getPose().x() == 1.5; }))
//           break;
#pragma once

#include <benchmark/benchmark.h>

#include <exception>
#include <string>

namespace kova_bench {

template <class Step>
bool checked(benchmark::State& state, const char* what, Step&& step)
{
    try {
        if (step())
            return true;
        state.SkipWithError((std::string(what) + ": wrong outcome").c_str());
    } catch (const std::exception& error) {
        state.SkipWithError((std::string(what) + ": " + error.what()).c_str());
    }
    return false;
}

} // namespace kova_bench
