#include <kova/system/util/rle.h>

#include <cstring>
#include <utility>

namespace kova { namespace system { namespace util {

namespace {

const std::uint32_t kHeaderSize = 9;
// The largest encoder step: a 3-byte sentinel switch and a 3-byte run.
const std::uint32_t kLargestStep = 6;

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
    while (in < inputLength) {
        if (out > capacity || capacity - out < kLargestStep) {
            *inputPosition = in;
            *outputPosition = out;
            *sentinel1 = current;
            *sentinel2 = other;
            return -1;
        }
        const std::uint8_t v = input[in++];
        if (v == current) {
            output[out++] = current;
            output[out++] = 0;
            output[out++] = other;
            std::swap(current, other);
        }
        std::uint32_t count = 1;
        while (in < inputLength && input[in] == v && count < 255) {
            ++in;
            ++count;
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
