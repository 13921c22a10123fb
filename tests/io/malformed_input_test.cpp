// Malformed input for the stream readers and the decoders: each must be refused as an
// error of the reader, with no crash and no allocation sized by the input's claims.
#include <kova/system/io/i_stream_io.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>
#include <kova/system/util/base64.h>
#include <kova/system/util/rle.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kova::system::util;
using kova::system::serialization::BufferStreamAdaptor;
using Bytes = std::vector<std::uint8_t>;

// Each value selects a decoding path in read(). RleExactBuffer differs from Rle only in the first
// output size, 64 bytes instead of 16, so a block that declares 40 bytes is decoded on the first
// call without asking for more room.
enum class Reader { Rle, RleExactBuffer, Base64, Vector, U32, Double, Bool };

// The length goes into the header as claimed, low byte first, and is not checked against the
// tokens, so a case can declare more than its tokens yield. A claim of 1000 (0x3E8) is stored as
// E8 03 00 00.
Bytes withHeader(std::uint32_t length, const Bytes& tokens)
{
    Bytes block(9 + tokens.size());
    const std::uint8_t head[9] = {'R', 'L', 'E', 0x81, 0x7F, std::uint8_t(length),
                                  std::uint8_t(length >> 8), std::uint8_t(length >> 16),
                                  std::uint8_t(length >> 24)};
    std::copy(head, head + 9, block.begin());
    std::copy(tokens.begin(), tokens.end(), block.begin() + 9);
    return block;
}

// Decodes the way the byte-block reader does: a first guess, then the size asked for.
std::string readRle(const Bytes& block, bool exactBuffer)
{
    std::uint32_t length = exactBuffer ? 64 : 16;
    Bytes out(length, 0xEE);
    const std::uint32_t size = static_cast<std::uint32_t>(block.size());
    int rc = rleDecompress(block.data(), size, out.data(), &length);
    // Result 1 means the output was too small and length now holds the size wanted. The resize
    // follows that value, so the decoder has to refuse a 0xFFFFFFFF claim itself: answering 1
    // would make this line ask for 4 GiB.
    if (rc == 1) {
        out.resize(length);
        rc = rleDecompress(block.data(), size, out.data(), &length);
    }
    return "rle " + std::to_string(rc);
}

template <typename T>
std::string readFromStream(const Bytes& input)
{
    Bytes buffer(input);
    BufferStreamAdaptor stream(buffer);
    T value{};
    try {
        // Only std::runtime_error counts as a refusal. A std::bad_alloc or std::length_error, as
        // an oversized allocation would throw, is not derived from it, so it escapes and fails the
        // test.
        stream >> value;
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "read";
}

std::string read(Reader reader, const Bytes& input)
{
    switch (reader) {
    case Reader::Rle: return readRle(input, false);
    case Reader::RleExactBuffer: return readRle(input, true);
    case Reader::Base64: {
        Bytes out;
        // Keeps the decoder's diagnostics out of the test output. GoogleTest allows one stderr
        // capture at a time, so the capture must be ended below before the next Base64 case starts
        // one.
        testing::internal::CaptureStderr();
        const bool ok = decodeBase64(std::string(input.begin(), input.end()), out);
        testing::internal::GetCapturedStderr();
        return ok ? "base64 ok" : "base64 error";
    }
    case Reader::Vector: return readFromStream<Bytes>(input);
    case Reader::U32: return readFromStream<std::uint32_t>(input);
    case Reader::Double: return readFromStream<double>(input);
    case Reader::Bool: return readFromStream<bool>(input);
    }
    return "unknown reader";
}

TEST(MalformedInputTest, EveryReaderRefusesItsMalformedInput)
{
    const std::string readError = "failed to exactly read stream to buffer";
    struct Case { const char* name; Reader reader; Bytes input; std::string expected; };
    // Most RLE cases stop inside a token or yield less than declared: two runs of 255 give 510
    // bytes against a claim of 1000. The vector cases begin with a four-byte count, low byte
    // first, so FF FF FF 7F claims 2147483647 elements with three bytes behind it.
    const Case cases[] = {
        {"rle empty", Reader::Rle, {}, "rle 2"},
        {"rle header cut", Reader::Rle, {'R', 'L', 'E', 0x81, 0x7F, 1, 0, 0}, "rle 2"},
        {"rle bad magic", Reader::Rle, {'R', 'L', 'F', 0x81, 0x7F, 0, 0, 0, 0}, "rle 2"},
        {"rle no tokens", Reader::Rle, withHeader(5, {}), "rle 2"},
        {"rle run cut after count", Reader::Rle, withHeader(3, {0x81, 3}), "rle 2"},
        {"rle run cut after sentinel", Reader::Rle, withHeader(2, {7, 0x81}), "rle 2"},
        {"rle switch cut", Reader::Rle, withHeader(1, {0x81, 0}), "rle 2"},
        {"rle short literals", Reader::RleExactBuffer, withHeader(5, {1, 2}), "rle 2"},
        {"rle short run", Reader::RleExactBuffer, withHeader(40, {0x81, 39, 1}), "rle 2"},
        {"rle 4 GiB claim", Reader::Rle, withHeader(0xFFFFFFFF, {0x81, 255, 0}), "rle 2"},
        {"rle claim beyond tokens", Reader::Rle, withHeader(1000, {0x81, 255, 0, 0x81, 255, 0}),
         "rle 2"},
        {"base64 one digit", Reader::Base64, {'Q'}, "base64 error"},
        {"base64 unpadded", Reader::Base64, {'Q', 'U', 'J'}, "base64 error"},
        {"base64 one digit padded", Reader::Base64, {'Q', 'U', 'J', 'D', 'R', '='}, "base64 error"},
        {"vector count cut", Reader::Vector, {3, 0}, readError},
        {"vector count above INT_MAX", Reader::Vector, {0xFF, 0xFF, 0xFF, 0xFF, 1}, readError},
        {"vector count INT_MAX", Reader::Vector, {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}, readError},
        {"vector one byte short", Reader::Vector, {4, 0, 0, 0, 1, 2, 3}, readError},
        {"u32 cut", Reader::U32, {1, 2, 3}, readError},
        {"double cut", Reader::Double, {1, 2, 3, 4, 5, 6, 7}, readError},
        {"bool from nothing", Reader::Bool, {}, readError},
    };
    // The result code is part of the compared text, so "rle 1" fails a case just as "rle 0" does.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, read(c.reader, c.input)) << c.name;
}

TEST(MalformedInputTest, ShortDecodeLeavesNoStaleBytesReportedAsData)
{
    // Before the fix, a block decoding short returned success with the buffer's old tail.
    const Bytes block = withHeader(4, {9, 9});
    // The capacity equals the declared length, so the decoder has no reason to ask for more room.
    // Two literals against four declared bytes must give 2, not a success that leaves two 0xEE
    // bytes in the output.
    Bytes out(4, 0xEE);
    std::uint32_t length = 4;
    EXPECT_EQ(2, rleDecompress(block.data(), static_cast<std::uint32_t>(block.size()), out.data(),
                               &length));
}

} // namespace
