// base64 and RLE on map-like blocks (runs of 0, 127 and 255 with thin walls and noise);
// each decoder is taken in turns in one benchmark with a memcpy of the same block (see
// alternation.h), and every output is checked. Goals: base64 decode of 16 MiB within 6x of
// the memcpy, RLE decompress within 3x.
#include <kova/system/util/base64.h>
#include <kova/system/util/rle.h>

#include "alternation.h"
#include "copy_baseline.h"
#include "goal_report.h"
#include "support/map_like_cells.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kova::system::util;
using Bytes = std::vector<std::uint8_t>;

// The same bytes for every benchmark of a size, made once.
const Bytes& block(benchmark::State& state)
{
    // Keyed by block size. Inserting a second size leaves references into a std::map valid, so the
    // reference returned for 1 MiB survives the making of the 16 MiB block.
    static std::map<std::int64_t, Bytes> blocks;
    Bytes& bytes = blocks[state.range(0)];
    if (bytes.empty())
        bytes = kova_test::mapLikeCells(static_cast<std::size_t>(state.range(0)));
    return bytes;
}

// Calls rleCompress again for as long as it returns -1, with a larger buffer each time. s1, s2, in
// and pos live outside the loop and are not reset, so each call goes on from the values the last
// one left, and resize keeps the bytes already in the buffer.
Bytes compress(const Bytes& input)
{
    Bytes out(input.size() + 16);
    std::uint32_t capacity = static_cast<std::uint32_t>(out.size());
    std::uint8_t s1 = 0x81, s2 = 0x7F;
    std::uint32_t in = 0, pos = 0;
    while (rleCompress(input.data(), static_cast<std::uint32_t>(input.size()), out.data(),
                       &capacity, &s1, &s2, &in, &pos) == -1) {
        // For a 1 MiB block the buffer starts at 1048592 bytes and this makes it 1048656. It may
        // move the storage, which is why out.data() is read anew for each call.
        out.resize(out.size() + 64);
        capacity = static_cast<std::uint32_t>(out.size());
    }
    // After the last call capacity is taken as the length of the output; decompression is later
    // given out.size() as its input length, so the spare tail has to go.
    out.resize(capacity);
    return out;
}

void processed(benchmark::State& state, const Bytes& bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void Base64Encode(benchmark::State& state)
{
    const Bytes& cells = block(state);
    std::string text;
    for (auto _ : state) {
        text.clear();
        encodeBase64(cells.data(), text, cells.size());
        benchmark::DoNotOptimize(text.data());
    }
    // The check runs after the timed loop and covers the text of the last iteration.
    Bytes decoded;
    if (!decodeBase64(text, decoded) || decoded != cells)
        state.SkipWithError("base64 encode: the text does not decode to the block");
    processed(state, cells);
}

void Base64Decode(benchmark::State& state)
{
    const Bytes& cells = block(state);
    std::string text;
    encodeBase64(cells.data(), text, cells.size());
    Bytes out;
    kova_bench::Copy copy(cells);
    // The timed step compares only the size, so that a full comparison does not weigh on the
    // decoder's time; the bytes are compared once, after the run. Copy is passed as an lvalue, so
    // its target can still be read then.
    kova_bench::alternate(
        state, "decode_us", [&] { return decodeBase64(text, out) && out.size() == cells.size(); }, "memcpy_us", copy);
    // After a failed step the buffers may never have been filled, so they are compared only when
    // no error was set.
    if (!state.error_occurred() && (out != cells || copy.target != cells))
        state.SkipWithError("base64 decode: wrong bytes");
}

void RleCompress(benchmark::State& state)
{
    const Bytes& cells = block(state);
    Bytes out;
    for (auto _ : state) {
        // The time includes allocating, zero-filling and trimming a fresh buffer in compress.
        out = compress(cells);
        benchmark::DoNotOptimize(out.data());
    }
    Bytes decompressed(cells.size());
    std::uint32_t length = static_cast<std::uint32_t>(decompressed.size());
    if (rleDecompress(out.data(), static_cast<std::uint32_t>(out.size()), decompressed.data(), &length) != 0
        || length != cells.size() || decompressed != cells)
        state.SkipWithError("rle compress: the output does not decompress to the block");
    processed(state, cells);
    // Output size over input size: 0.25 means a quarter of the block.
    state.counters["compressed_ratio"] = static_cast<double>(out.size()) / static_cast<double>(cells.size());
}

void RleDecompress(benchmark::State& state)
{
    const Bytes& cells = block(state);
    const Bytes rle = compress(cells);
    Bytes out(cells.size());
    kova_bench::Copy copy(cells);
    kova_bench::alternate(
        state, "decompress_us",
        [&] {
            // Set again for every call: it goes in as the room in out and is read back as the
            // decompressed length.
            std::uint32_t length = static_cast<std::uint32_t>(out.size());
            return rleDecompress(rle.data(), static_cast<std::uint32_t>(rle.size()), out.data(), &length) == 0
                   && length == cells.size();
        },
        "memcpy_us", copy);
    if (!state.error_occurred() && (out != cells || copy.target != cells))
        state.SkipWithError("rle decompress: wrong bytes");
}

const std::int64_t kMiB = 1 << 20;

BENCHMARK(Base64Encode)->Arg(kMiB)->Arg(16 * kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(Base64Decode)->Arg(kMiB)->Arg(16 * kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(RleCompress)->Arg(kMiB)->Arg(16 * kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(RleDecompress)->Arg(kMiB)->Arg(16 * kMiB)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    // The names must match the registered ones: 16 * kMiB is 16777216. With memcpy_us at 1000,
    // decode_us may reach 6000.
    goals.atMost("base64_decode_16MiB", {"Base64Decode/16777216", "decode_us"}, {"Base64Decode/16777216", "memcpy_us"},
                 6.0);
    goals.atMost("rle_decompress_16MiB", {"RleDecompress/16777216", "decompress_us"},
                 {"RleDecompress/16777216", "memcpy_us"}, 3.0);
    return goals.run(argc, argv);
}
