// Random bytes into the base64 and RLE decoders and the stream readers; round trips of
// both codecs must give the input back.
#include <kova/system/io/i_stream_io.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>
#include <kova/system/util/base64.h>
#include <kova/system/util/rle.h>

#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kova::system::util;
using kova::system::serialization::BufferStreamAdaptor;
using Bytes = std::vector<std::uint8_t>;

using kova_fuzz::check;

// Decompresses with a guessed buffer and, if that is too small, once more with the length the
// first call reported. Returns the decoder's code: 0 leaves exactly the decoded bytes in out,
// while after other codes its contents mean nothing. The guess is twice the block but at least 16,
// so a 5-byte block starts with 16 bytes and a 100-byte block with 200.
int decompress(const Bytes& block, Bytes& out)
{
    out.assign(std::max<std::size_t>(2 * block.size(), 16), 0);
    std::uint32_t length = static_cast<std::uint32_t>(out.size());
    const std::uint32_t size = static_cast<std::uint32_t>(block.size());
    int rc = rleDecompress(block.data(), size, out.data(), &length);
    if (rc == 1) {
        // A block may only ask for what its tokens produce.
        check(length <= 255u * block.size());
        // length now holds the size asked for and goes back in as the capacity, so a second
        // request for more room breaks the contract.
        out.assign(length, 0);
        rc = rleDecompress(block.data(), size, out.data(), &length);
        check(rc != 1);
    }
    if (rc == 0)
        out.resize(length);
    return rc;
}

// Compresses into a deliberately small buffer that grows whenever the compressor returns -1, so
// that it stops and resumes at many points. growth must not be zero, or the buffer could never
// gain room.
void rleRoundTrip(const Bytes& input, std::uint8_t s1, std::uint8_t s2, std::uint32_t growth)
{
    Bytes block(growth);
    std::uint32_t capacity = growth, in = 0, pos = 0;
    int rc;
    while ((rc = rleCompress(input.data(), static_cast<std::uint32_t>(input.size()), block.data(),
                             &capacity, &s1, &s2, &in, &pos)) == -1) {
        // The resize keeps the bytes already written, and s1, s2, in and pos carry the progress
        // into the next call. The capacity passed is the whole buffer, not the added part: growth
        // 8 gives 8, 16, 24.
        block.resize(block.size() + growth);
        capacity = static_cast<std::uint32_t>(block.size());
    }
    check(rc == 0);
    block.resize(capacity);
    Bytes back;
    check(decompress(block, back) == 0);
    check(back == input);
}

// Lets the input choose the reads: an op byte of 10 gives 10 % 8 = 2, a 32-bit read. A
// std::runtime_error ends the sequence quietly; another exception type would escape and end the
// run.
void readStream(const Bytes& input)
{
    Bytes buffer(input);
    BufferStreamAdaptor stream(buffer);
    try {
        while (!stream.endOfStream()) {
            std::uint8_t op = 0;
            stream >> op;
            switch (op % 8) {
            case 0: { bool v; stream >> v; break; }
            case 1: { std::int16_t v; stream >> v; break; }
            case 2: { std::uint32_t v; stream >> v; break; }
            case 3: { std::int64_t v; stream >> v; break; }
            case 4: { float v; stream >> v; break; }
            case 5: { double v; stream >> v; break; }
            // A length taken from the input must not yield more bytes than the whole input has.
            case 6: { Bytes v; stream >> v; check(v.size() <= input.size()); break; }
            default: { char v; stream >> v; break; }
            }
        }
    } catch (const std::runtime_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    kova_fuzz::quietStandardError();
    const std::uint8_t mode = data[0];
    // A one-byte input leaves this empty, so the codecs meet empty data too.
    const Bytes rest(data + 1, data + size);
    switch (mode % 5) {
    case 0: {
        Bytes decoded;
        // Accepted text is compared by its decoded bytes after a second pass, not by its spelling.
        if (decodeBase64(std::string(rest.begin(), rest.end()), decoded)) {
            std::string text;
            encodeBase64(decoded.data(), text, decoded.size());
            Bytes again;
            check(decodeBase64(text, again) && again == decoded);
        }
        break;
    }
    case 1: {
        Bytes out;
        decompress(rest, out);
        break;
    }
    // Three bytes are settings and the rest is the data to compress; the growth step falls between
    // 1 and 32, so a byte of 40 gives 9.
    case 2:
        if (rest.size() >= 3)
            rleRoundTrip(Bytes(rest.begin() + 3, rest.end()), rest[0], rest[1], rest[2] % 32 + 1);
        break;
    case 3:
        readStream(rest);
        break;
    default: {
        std::string text;
        encodeBase64(rest.data(), text, rest.size());
        Bytes back;
        check(decodeBase64(text, back) && back == rest);
        break;
    }
    }
    return 0;
}
