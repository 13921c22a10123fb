// base64 and RLE on map-like blocks (long runs of 0, 127 and 255 with noise). Every
// iteration also copies the same block with memcpy; the counter "ratio" is the codec's
// time over memcpy's. Goal: base64 decode and RLE decompress within 8x on 16 MiB.
#include <kova/system/util/base64.h>
#include <kova/system/util/rle.h>

#include "support/map_like_cells.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kova::system::util;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;


Bytes compress(const Bytes& input)
{
    Bytes out(input.size() + 16);
    std::uint32_t capacity = static_cast<std::uint32_t>(out.size());
    std::uint8_t s1 = 0x81, s2 = 0x7F;
    std::uint32_t in = 0, pos = 0;
    while (rleCompress(input.data(), static_cast<std::uint32_t>(input.size()), out.data(),
                       &capacity, &s1, &s2, &in, &pos) == -1) {
        out.resize(out.size() + 64);
        capacity = static_cast<std::uint32_t>(out.size());
    }
    out.resize(capacity);
    return out;
}

// Times `codec` and a memcpy of `block` in every iteration; reports the codec's time.
template <typename Codec>
void runAgainstMemcpy(benchmark::State& state, const Bytes& block, Codec codec)
{
    Bytes copy(block.size());
    double codecSeconds = 0;
    double memcpySeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::memcpy(copy.data(), block.data(), block.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        codec();
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const double c = std::chrono::duration<double>(t2 - t1).count();
        codecSeconds += c;
        memcpySeconds += std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(c);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
    state.counters["memcpy_us"] = benchmark::Counter(memcpySeconds * 1e6,
                                                     benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = memcpySeconds > 0 ? codecSeconds / memcpySeconds : 0;
}

void Base64Encode(benchmark::State& state)
{
    const Bytes block = kova_test::mapLikeCells(static_cast<std::size_t>(state.range(0)));
    std::string text;
    runAgainstMemcpy(state, block, [&] {
        text.clear();
        encodeBase64(block.data(), text, block.size());
        benchmark::DoNotOptimize(text.data());
    });
}

void Base64Decode(benchmark::State& state)
{
    const Bytes block = kova_test::mapLikeCells(static_cast<std::size_t>(state.range(0)));
    std::string text;
    encodeBase64(block.data(), text, block.size());
    Bytes out;
    runAgainstMemcpy(state, block, [&] {
        if (!decodeBase64(text, out) || out.size() != block.size())
            throw std::logic_error("base64 decode");
        benchmark::DoNotOptimize(out.data());
    });
}

void RleCompress(benchmark::State& state)
{
    const Bytes block = kova_test::mapLikeCells(static_cast<std::size_t>(state.range(0)));
    runAgainstMemcpy(state, block, [&] {
        Bytes out = compress(block);
        benchmark::DoNotOptimize(out.data());
    });
    state.counters["compressed_ratio"] =
        static_cast<double>(compress(block).size()) / static_cast<double>(block.size());
}

void RleDecompress(benchmark::State& state)
{
    const Bytes block = kova_test::mapLikeCells(static_cast<std::size_t>(state.range(0)));
    const Bytes rle = compress(block);
    Bytes out(block.size());
    runAgainstMemcpy(state, block, [&] {
        std::uint32_t length = static_cast<std::uint32_t>(out.size());
        if (rleDecompress(rle.data(), static_cast<std::uint32_t>(rle.size()), out.data(), &length) != 0)
            throw std::logic_error("rle decompress");
        benchmark::DoNotOptimize(out.data());
    });
}

const std::int64_t kMiB = 1 << 20;

BENCHMARK(Base64Encode)->Arg(kMiB)->Arg(16 * kMiB)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Base64Decode)->Arg(kMiB)->Arg(16 * kMiB)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RleCompress)->Arg(kMiB)->Arg(16 * kMiB)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RleDecompress)->Arg(kMiB)->Arg(16 * kMiB)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
