/*
 * Checks the run-length encoder and decoder against hand-written token sequences, against a plain
 * reference encoder and by round trips. A block is a nine-byte header followed by tokens: a
 * literal byte, a run written as sentinel, count and value, or a sentinel, a zero and the other
 * sentinel, which swaps the roles of the two. The compress and decompress helpers drive the
 * library's calls, growing the output whenever it reports too little room, and the tests compare
 * whole blocks, header included.
 */
#include <kova/system/util/rle.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using namespace kova::system::util;
using Bytes = std::vector<std::uint8_t>;

// The length is stored low byte first: 300 becomes 2C 01 00 00.
Bytes header(std::uint8_t s1, std::uint8_t s2, std::uint32_t length)
{
    return {0x52, 0x4C, 0x45, s1, s2, std::uint8_t(length), std::uint8_t(length >> 8),
            std::uint8_t(length >> 16), std::uint8_t(length >> 24)};
}

Bytes concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Encodes with the library's protocol: capacity of the input plus 16, 64 more on every -1.
// `growth` lets a test force many resumptions.
Bytes compress(const Bytes& input, std::uint8_t s1 = 0x81, std::uint8_t s2 = 0x7F,
               std::uint32_t initial = 0, std::uint32_t growth = 64)
{
    // An initial of 0 stands for the usual capacity, so a test that wants a tiny buffer has to
    // pass at least 1.
    Bytes out(initial ? initial : input.size() + 16);
    std::uint32_t capacity = static_cast<std::uint32_t>(out.size());
    // These positions and both sentinels live outside the loop and are passed by address, so a
    // call after -1 continues where the last one stopped. Resetting them between calls would
    // restart the encoding.
    std::uint32_t in = 0, pos = 0;
    int rc;
    while ((rc = rleCompress(input.data(), static_cast<std::uint32_t>(input.size()), out.data(),
                             &capacity, &s1, &s2, &in, &pos)) == -1) {
        // resize keeps the bytes already written but may move the buffer, which is why out.data()
        // is read again for every call. The capacity must be restated too, because the call uses
        // the same variable to report the final size.
        out.resize(out.size() + growth);
        capacity = static_cast<std::uint32_t>(out.size());
    }
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot be
    // used in a function that returns Bytes.
    EXPECT_EQ(0, rc);
    out.resize(capacity);
    return out;
}

// The encoder step by step, as plainly as it can be written: the fast encoder must give
// the same bytes.
Bytes referenceCompress(const Bytes& input, std::uint8_t current, std::uint8_t other)
{
    Bytes out = header(current, other, static_cast<std::uint32_t>(input.size()));
    std::size_t in = 0;
    while (in < input.size()) {
        const std::uint8_t v = input[in++];
        // A byte equal to the current sentinel would read as the start of a token, so the roles
        // are swapped first. After the swap the byte is ordinary, unless both sentinels are the
        // same value.
        if (v == current) {
            out.insert(out.end(), {current, 0, other});
            std::swap(current, other);
        }
        // The count has to fit in one byte, so a run ends at 255 and the rest is handled by the
        // next pass of the outer loop.
        std::uint32_t count = 1;
        while (in < input.size() && input[in] == v && count < 255) {
            ++in;
            ++count;
        }
        // One or two equal bytes are shorter as literals than as a three-byte run. The second test
        // matters only with equal sentinels, where the swap changes nothing: with 0x55 for both, a
        // single 0x55 becomes 55 00 55, then 55 01 55.
        if (count <= 2 && v != current)
            out.insert(out.end(), count, v);
        else
            out.insert(out.end(), {current, std::uint8_t(count), v});
    }
    return out;
}

// Decodes with the library's protocol: max(2 m, 16) bytes, then once the size asked for.
int decompress(const Bytes& block, Bytes& out)
{
    out.assign(std::max<std::size_t>(2 * block.size(), 16), 0xEE);
    std::uint32_t length = static_cast<std::uint32_t>(out.size());
    int rc = rleDecompress(block.data(), static_cast<std::uint32_t>(block.size()), out.data(), &length);
    if (rc == 1) {
        // The retry happens once, with exactly the size the decoder asked for. A second 1 is
        // returned to the caller as it is.
        out.assign(length, 0xEE);
        rc = rleDecompress(block.data(), static_cast<std::uint32_t>(block.size()), out.data(), &length);
    }
    // The first guess may be larger than the data, so the 0xEE filler is cut off on success. After
    // a failure the contents of out mean nothing.
    if (rc == 0)
        out.resize(length);
    return rc;
}

TEST(RleTest, EncodesTheDocumentedTokens)
{
    struct Case { const char* name; Bytes input; Bytes tokens; };
    // In "switch back", 0x81 is the sentinel, so it is written as 81 00 7F and then the literal
    // 81. Now 0x7F is the sentinel, and the next byte needs 7F 00 81 before its own literal: eight
    // bytes for two.
    const Case cases[] = {
        {"run", {5, 5, 5, 5}, {0x81, 4, 5}},
        {"sentinel literal", {0x81}, {0x81, 0, 0x7F, 0x81}},
        {"other sentinel is plain", {0x7F}, {0x7F}},
        {"switch back", {0x81, 0x7F}, {0x81, 0, 0x7F, 0x81, 0x7F, 0, 0x81, 0x7F}},
        {"run of the sentinel", {0x81, 0x81, 0x81}, {0x81, 0, 0x7F, 0x7F, 3, 0x81}},
        {"two are literals", {0x0A, 0x0A}, {0x0A, 0x0A}},
        {"three are a run", {0x0A, 0x0A, 0x0A}, {0x81, 3, 0x0A}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        const Bytes block = compress(c.input);
        EXPECT_EQ(concat(header(0x81, 0x7F, static_cast<std::uint32_t>(c.input.size())), c.tokens),
                  block) << c.name;
        Bytes back;
        EXPECT_EQ(0, decompress(block, back)) << c.name;
        EXPECT_EQ(c.input, back) << c.name;
    }
}

TEST(RleTest, LongRunsAreSplitAt255)
{
    const Bytes input(300, 0x11);
    EXPECT_EQ(concat(header(0x81, 0x7F, 300), {0x81, 255, 0x11, 0x81, 45, 0x11}), compress(input));
}

// Any state lost between two calls, in the middle of a run or of a switch, would show up as
// differing bytes. The seed is fixed so that a failure can be repeated.
TEST(RleTest, ResumedEncodingMatchesOneShot)
{
    std::mt19937 random(7);
    Bytes input;
    for (int i = 0; i < 5000; ++i) {
        const std::uint8_t values[] = {0, 127, 255, 0x81, 0x7F, std::uint8_t(random())};
        // Run lengths go from 1 to 300, so some of them pass the 255 limit and have to be split.
        input.insert(input.end(), random() % 300 + 1, values[random() % 6]);
    }
    const Bytes oneShot = compress(input);
    // Capacities that first miss the header, then grow a byte at a time.
    EXPECT_EQ(oneShot, compress(input, 0x81, 0x7F, 1, 1));
    Bytes back;
    ASSERT_EQ(0, decompress(oneShot, back));
    EXPECT_EQ(input, back);
}

TEST(RleTest, MatchesTheStepByStepEncoder)
{
    // Patterns placed at every offset of a background without runs, so that they meet the
    // start, the end and every word and block boundary of the input.
    struct Pattern { const char* name; Bytes bytes; };
    const Pattern patterns[] = {
        {"pair", Bytes(2, 0x00)},
        {"run of three", Bytes(3, 0x00)},
        {"run of four", Bytes(4, 0x33)},
        {"sentinel", {0x81}},
        {"other sentinel", {0x7F}},
        {"sentinel then other", {0x81, 0x7F, 0x81, 0x7F}},
        {"run of the sentinel", Bytes(3, 0x81)},
        {"pair of the sentinel", Bytes(2, 0x81)},
        {"255", Bytes(255, 0x10)},
        {"256", Bytes(256, 0x10)},
        {"511", Bytes(511, 0x7F)},
    };
    // The second pair makes a swap change nothing. In the third, the sentinel 0x00 is also the
    // byte that marks a switch, and the patterns made of zeros hit it.
    const std::pair<std::uint8_t, std::uint8_t> sentinels[] = {{0x81, 0x7F}, {0x55, 0x55}, {0x00, 0xFF}};
    for (const Pattern& pattern : patterns) {
        // The lengths sit on and next to multiples of 8 and 64, and 0 leaves the pattern alone.
        for (std::size_t length : {0, 1, 2, 7, 8, 9, 62, 63, 64, 65, 66, 127, 128, 140}) {
            for (std::size_t at = 0; at <= length; ++at) {
                Bytes input(length);
                // Neighbouring background bytes differ by 37 modulo 256, so the background has no
                // runs of its own. A pattern may still meet an equal neighbour and grow by it,
                // which both encoders must treat alike.
                for (std::size_t i = 0; i < length; ++i)
                    input[i] = std::uint8_t(i * 37 + 11);
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), pattern.bytes.begin(),
                             pattern.bytes.end());
                for (const auto& s : sentinels)
                    ASSERT_EQ(referenceCompress(input, s.first, s.second), compress(input, s.first, s.second))
                        << pattern.name << " length " << length << " at " << at;
            }
        }
    }
}

TEST(RleTest, MatchesTheStepByStepEncoderOnRandomInput)
{
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        // Few distinct values make runs, pairs and sentinels frequent.
        const std::uint8_t values[] = {0x81, 0x7F, 0x00, std::uint8_t(random()), std::uint8_t(random())};
        // At least two values are in use, so both sentinels are in the pool in every round.
        const std::size_t distinct = 2 + random() % 4;
        Bytes input(random() % 700);
        for (std::uint8_t& b : input)
            b = values[random() % distinct];
        // Half of the rounds with the library's sizes, half resumed from small buffers.
        const std::uint32_t initial = round % 2 ? 0 : 1 + random() % 40;
        // Neither random size may be 0: an initial of 0 selects the default capacity, and a growth
        // of 0 would leave compress asking for room forever.
        const std::uint32_t growth = round % 2 ? 64 : 1 + random() % 70;
        ASSERT_EQ(referenceCompress(input, 0x81, 0x7F), compress(input, 0x81, 0x7F, initial, growth))
            << "round " << round;
    }
}

// With one value for both sentinels, a switch names the sentinel already in use, so each 0x55
// group has to be written as a run, even a single byte. The input has groups of one, two and
// three.
TEST(RleTest, EqualSentinelsStillRoundTrip)
{
    const Bytes input = {0x55, 0x01, 0x55, 0x55, 0x02, 0x55, 0x55, 0x55};
    Bytes back;
    ASSERT_EQ(0, decompress(compress(input, 0x55, 0x55), back));
    EXPECT_EQ(input, back);
}

TEST(RleTest, DecoderTokenRules)
{
    struct Case { const char* name; Bytes block; Bytes expected; };
    // These blocks are written by hand because the encoder does not produce them. In the second,
    // 81 00 7F swaps the sentinels, 81 is then a literal and 7F 02 09 a run of two, of which only
    // one byte fits the declared length of 2.
    const Case cases[] = {
        {"zero before a plain byte is one sentinel", concat(header(0x81, 0x7F, 2), {0x81, 0, 5}),
         {0x81, 5}},
        {"switch then literal", concat(header(0x81, 0x7F, 2), {0x81, 0, 0x7F, 0x81, 0x7F, 2, 9}),
         {0x81, 9}},
        {"tokens past the length are dropped", concat(header(0x81, 0x7F, 3), {1, 2, 0x81, 9, 3}),
         {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Bytes out;
        EXPECT_EQ(0, decompress(c.block, out)) << c.name;
        EXPECT_EQ(c.expected, out) << c.name;
    }
}

// This is the contract that the retry in decompress rests on: result 1, the full length in place
// of the capacity, and an untouched buffer.
TEST(RleTest, SmallOutputAsksForTheLengthAndWritesNothing)
{
    const Bytes block = compress(Bytes(40, 3));
    Bytes out(10, 0xEE);
    std::uint32_t length = 10;
    EXPECT_EQ(1, rleDecompress(block.data(), static_cast<std::uint32_t>(block.size()), out.data(), &length));
    EXPECT_EQ(40u, length);
    EXPECT_EQ(Bytes(10, 0xEE), out);
}

} // namespace
