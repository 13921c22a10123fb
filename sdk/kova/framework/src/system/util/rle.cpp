#include <kova/system/util/rle.h>

#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kova { namespace system { namespace util {

namespace {

const std::uint32_t kHeaderSize = 9;
// The largest encoder step: a 3-byte sentinel switch and a 3-byte run.
const std::uint32_t kLargestStep = 6;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "words are scanned from their low byte");

const std::uint64_t kOnes = 0x0101010101010101ull;
const std::uint32_t kWindow = 64;

inline std::uint64_t bit(std::uint32_t at)
{
    return std::uint64_t(1) << at;
}

inline std::uint32_t lowestBit(std::uint64_t bits)
{
    return static_cast<std::uint32_t>(__builtin_ctzll(bits));
}

inline std::uint64_t loadWord(const std::uint8_t* p)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

#if defined(__SSE2__)
inline std::uint64_t bits(int movemask)
{
    return static_cast<std::uint32_t>(movemask);
}
#else
const std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;

// The high bit of every zero byte of `word`, and no other bit.
inline std::uint64_t zeroBytes(std::uint64_t word)
{
    return ~(((word & kLowBits) + kLowBits) | word | kLowBits);
}

// The high bits of the eight bytes of `flags` gathered into one byte, the first byte's in bit 0.
inline std::uint64_t gatherHighBits(std::uint64_t flags)
{
    return ((flags >> 7) * 0x0102040810204080ull) >> 56;
}
#endif

// What the encoder needs to know about up to 64 input bytes from `base`, one bit per byte:
// where a step has to be taken (the current sentinel, or the start of three equal bytes;
// every other byte is written as itself) and where a run ends (a byte that differs from
// the next one, or the last byte of the input).
struct Window
{
    std::uint32_t base = 0;
    std::uint32_t length = 0;
    std::uint64_t sentinels = 0;
    std::uint64_t triples = 0;
    std::uint64_t runEnds = 0;

    std::uint32_t end() const { return base + length; }
    std::uint64_t stops() const { return sentinels | triples; }

    void scan(const std::uint8_t* input, std::uint32_t size, std::uint32_t from, std::uint8_t sentinel)
    {
        base = from;
        const std::uint8_t* p = input + from;
        const std::uint32_t left = size - from;
        sentinels = 0;
        triples = 0;
        runEnds = 0;
        if (left >= kWindow + 2) {
            length = kWindow;
            // Bit k of `same`: byte k equals byte k + 1.
            std::uint64_t same = 0;
#if defined(__SSE2__)
            const __m128i pattern = _mm_set1_epi8(static_cast<char>(sentinel));
            for (std::uint32_t k = 0; k < kWindow; k += 16) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
                const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k + 1));
                sentinels |= bits(_mm_movemask_epi8(_mm_cmpeq_epi8(x, pattern))) << k;
                same |= bits(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) << k;
            }
#else
            const std::uint64_t pattern = sentinel * kOnes;
            for (std::uint32_t k = 0; k < kWindow; k += 8) {
                const std::uint64_t x = loadWord(p + k);
                sentinels |= gatherHighBits(zeroBytes(x ^ pattern)) << k;
                same |= gatherHighBits(zeroBytes(x ^ loadWord(p + k + 1))) << k;
            }
#endif
            const std::uint64_t sameAfterLast = p[kWindow] == p[kWindow + 1] ? 1 : 0;
            triples = same & ((same >> 1) | (sameAfterLast << (kWindow - 1)));
            runEnds = ~same;
            return;
        }
        length = left < kWindow ? left : kWindow;
        for (std::uint32_t k = 0; k < length; ++k) {
            const bool last = k + 1 == left;
            if (p[k] == sentinel)
                sentinels |= std::uint64_t(1) << k;
            if (k + 2 < left && p[k] == p[k + 1] && p[k] == p[k + 2])
                triples |= std::uint64_t(1) << k;
            if (last || p[k] != p[k + 1])
                runEnds |= std::uint64_t(1) << k;
        }
    }
};

// Counts on a run of `v` from `in`, `count` bytes of which are already counted, up to 255,
// and moves `in` past it.
inline std::uint32_t extendRun(const std::uint8_t* input, std::uint32_t size, std::uint32_t& in,
                               std::uint8_t v, std::uint32_t count)
{
    const std::uint64_t pattern = v * kOnes;
    while (count < 255 && size - in >= 8) {
        const std::uint64_t diff = loadWord(input + in) ^ pattern;
        const std::uint32_t same = diff != 0 ? static_cast<std::uint32_t>(__builtin_ctzll(diff)) >> 3 : 8;
        in += same;
        count += same;
        if (same < 8)
            break;
    }
    if (count > 255) {
        in -= count - 255;
        count = 255;
    }
    while (count < 255 && in < size && input[in] == v) {
        ++in;
        ++count;
    }
    return count;
}

// Walks the tokens and hands each produced run to `emit` (position, value, count), never
// beyond `limit` bytes. Returns the number of bytes produced (at most `limit`).
template <typename Emit>
std::uint32_t walkTokens(const std::uint8_t* tokens, std::uint32_t size, std::uint8_t current,
                         std::uint8_t other, std::uint32_t limit, Emit emit)
{
    std::uint32_t produced = 0;
    std::uint32_t i = 0;
    while (i < size && produced < limit) {
        const std::uint8_t b = tokens[i++];
        if (b != current) {
            emit(produced, b, 1u);
            ++produced;
            continue;
        }
        if (i >= size)
            break;
        const std::uint8_t count = tokens[i++];
        if (count != 0) {
            if (i >= size)
                break;
            const std::uint32_t n = count < limit - produced ? count : limit - produced;
            emit(produced, tokens[i++], n);
            produced += n;
            continue;
        }
        if (i >= size)
            break;
        if (tokens[i] == other) {
            std::swap(current, other);
            ++i;
            continue;
        }
        // A zero not followed by the other sentinel is one literal current sentinel; the
        // next byte starts the next token.
        emit(produced, current, 1u);
        ++produced;
    }
    return produced;
}

} // namespace

int rleCompress(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t* output,
                std::uint32_t* outputCapacity, std::uint8_t* sentinel1, std::uint8_t* sentinel2,
                std::uint32_t* inputPosition, std::uint32_t* outputPosition)
{
    std::uint32_t in = *inputPosition;
    std::uint32_t out = *outputPosition;
    std::uint8_t current = *sentinel1;
    std::uint8_t other = *sentinel2;
    const std::uint32_t capacity = *outputCapacity;

    if (in == 0 && out == 0) {
        if (capacity < kHeaderSize)
            return -1;
        output[0] = 'R';
        output[1] = 'L';
        output[2] = 'E';
        output[3] = current;
        output[4] = other;
        for (int k = 0; k < 4; ++k)
            output[5 + k] = static_cast<std::uint8_t>(inputLength >> (8 * k));
        out = kHeaderSize;
    }
    Window window;
    while (in < inputLength) {
        if (out > capacity || capacity - out < kLargestStep) {
            *inputPosition = in;
            *outputPosition = out;
            *sentinel1 = current;
            *sentinel2 = other;
            return -1;
        }
        if (in >= window.end())
            window.scan(input, inputLength, in & ~(kWindow - 1), current);

        // Where the input and the output have room for a window and more, the runs of the
        // window that end inside it are written at once: a run starts at a byte that
        // differs from the one before it (or where the last step ended).
        if (window.length == kWindow && inputLength - window.base >= 2 * kWindow
            && capacity - out >= 2 * kWindow + kLargestStep) {
            // Locals, since the byte stores below could otherwise alias the window.
            const std::uint32_t base = window.base;
            const std::uint64_t runEnds = window.runEnds;
            const std::uint64_t sentinels = window.sentinels;
            const std::uint32_t from = in - base;
            std::uint64_t steps = ((window.triples & ((runEnds << 1) | bit(from))) | sentinels)
                & (~std::uint64_t(0) << from);
            while (steps != 0) {
                const std::uint32_t at = lowestBit(steps);
                const std::uint64_t ends = runEnds >> at;
                if ((sentinels & bit(at)) != 0 || ends == 0)
                    break;
                const std::uint32_t count = lowestBit(ends) + 1;
                std::memcpy(output + out, input + in, kWindow);
                out += base + at - in;
                in = base + at;
                output[out] = current;
                output[out + 1] = static_cast<std::uint8_t>(count);
                output[out + 2] = input[in];
                out += 3;
                in += count;
                steps &= steps - 1;
            }
            if (in >= window.end())
                continue;
        }

        // The bytes before the next stop are written as they stand, keeping the room of
        // one full step behind them.
        const std::uint64_t ahead = window.stops() >> (in - window.base);
        std::uint32_t plain = ahead != 0 ? static_cast<std::uint32_t>(__builtin_ctzll(ahead))
                                         : window.end() - in;
        const std::uint32_t room = capacity - out - kLargestStep;
        if (plain > room)
            plain = room;
        // Copying a whole window where both sides have room beats an exact copy; the bytes
        // past the plain ones are overwritten by the next step.
        if (capacity - out >= kWindow && inputLength - in >= kWindow) {
            std::memcpy(output + out, input + in, kWindow);
        } else {
            std::memcpy(output + out, input + in, plain);
        }
        in += plain;
        out += plain;
        if (in == window.end())
            continue;

        // One step at a stop (or at any byte once the room has run out).
        const std::uint8_t v = input[in];
        if (v == current) {
            output[out++] = current;
            output[out++] = 0;
            output[out++] = other;
            std::swap(current, other);
            // The stops of the window were those of the other sentinel.
            window.length = 0;
        }
        const std::uint64_t runEnds = window.runEnds >> (in - window.base);
        std::uint32_t count;
        if (runEnds != 0) {
            count = static_cast<std::uint32_t>(__builtin_ctzll(runEnds)) + 1;
            in += count;
        } else {
            count = window.base + kWindow - in;
            in += count;
            count = extendRun(input, inputLength, in, v, count);
        }
        // v can still be the current sentinel only when both sentinels are equal: then
        // every run of it needs a run token.
        if (count <= 2 && v != current) {
            output[out++] = v;
            if (count == 2)
                output[out++] = v;
        } else {
            output[out++] = current;
            output[out++] = static_cast<std::uint8_t>(count);
            output[out++] = v;
        }
    }
    *inputPosition = in;
    *outputPosition = out;
    *outputCapacity = out;
    return 0;
}

int rleDecompress(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t* output,
                  std::uint32_t* outputLength)
{
    if (inputLength < kHeaderSize || std::memcmp(input, "RLE", 3) != 0)
        return 2;
    const std::uint8_t current = input[3];
    const std::uint8_t other = input[4];
    std::uint32_t length = 0;
    for (int k = 0; k < 4; ++k)
        length |= std::uint32_t(input[5 + k]) << (8 * k);
    const std::uint8_t* tokens = input + kHeaderSize;
    const std::uint32_t tokenSize = inputLength - kHeaderSize;

    if (*outputLength < length) {
        // Refuse a stated length the tokens cannot produce before the caller allocates it.
        const std::uint32_t producible = walkTokens(tokens, tokenSize, current, other, length,
            [](std::uint32_t, std::uint8_t, std::uint32_t) {});
        if (producible < length)
            return 2;
        *outputLength = length;
        return 1;
    }
    const std::uint32_t produced = walkTokens(tokens, tokenSize, current, other, length,
        [output](std::uint32_t at, std::uint8_t value, std::uint32_t count) {
            if (count == 1)
                output[at] = value;
            else
                std::memset(output + at, value, count);
        });
    if (produced < length)
        return 2;
    *outputLength = length;
    return 0;
}

}}} // namespace kova::system::util
