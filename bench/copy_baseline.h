// The baseline of a reader of bytes: a memcpy of the same bytes into a buffer of its own,
// one checked step of kova_bench::alternate (always right; compare `target` with `bytes`
// after the run):
//
//   kova_bench::Copy copy(cells);
//   kova_bench::alternate(state, "decode_us", [&] { ... }, "memcpy_us", copy);
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace kova_bench {

struct Copy
{
    explicit Copy(const std::vector<std::uint8_t>& bytes) : bytes(bytes), target(bytes.size()) {}

    bool operator()()
    {
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        return true;
    }

    const std::vector<std::uint8_t>& bytes;
    std::vector<std::uint8_t> target;
};

} // namespace kova_bench
