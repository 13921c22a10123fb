/*
 * Converts byte vectors to JSON strings by RLE compression followed by base64, and back in the
 * reverse order. Other converters pack their records into bytes and rely on this one for the text
 * form. Empty input maps to an empty string both ways without touching the codecs, and failures
 * raise std::invalid_argument.
 */
#include <kova/json/json_converter.h>

#include <kova/system/util/base64.h>
#include <kova/system/util/rle.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kova { namespace json {

namespace {

// Room added each time the RLE encoder reports a full buffer.
const std::uint32_t growthStep = 64;

} // namespace

Json::Value JsonConverter<std::vector<std::uint8_t>>::toJson(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
        return Json::Value("");
    // Keeps size + 16 below within 32 bits, since the encoder works with 32-bit counts.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max() - 16)
        throw std::invalid_argument("value");
    const std::uint32_t size = static_cast<std::uint32_t>(bytes.size());
    std::uint32_t capacity = size + 16;
    std::vector<std::uint8_t> block(capacity);
    std::uint8_t sentinel1 = 0x81, sentinel2 = 0x7F;
    std::uint32_t inputPosition = 0, outputPosition = 0;
    // The two positions live outside the loop and are passed by address, so their progress carries
    // over when a full buffer is enlarged. block.data() is fetched again each round because resize
    // may move the storage.
    while (system::util::rleCompress(bytes.data(), size, block.data(), &capacity, &sentinel1, &sentinel2,
                                     &inputPosition, &outputPosition) == -1) {
        if (capacity > std::numeric_limits<std::uint32_t>::max() - growthStep)
            throw std::invalid_argument("value");
        capacity += growthStep;
        block.resize(capacity);
    }
    std::string text;
    // The length encoded is whatever capacity holds after the encoder's final call, not
    // block.size().
    system::util::encodeBase64(block.data(), text, capacity);
    return Json::Value(text);
}

std::vector<std::uint8_t> JsonConverter<std::vector<std::uint8_t>>::fromJson(const Json::Value& value)
{
    if (!value.isString())
        throw std::invalid_argument("value");
    const std::string text = value.asString();
    std::vector<std::uint8_t> bytes;
    if (text.empty())
        return bytes;
    std::vector<std::uint8_t> block;
    // Limiting the block to half the 32-bit range keeps 2 * blockSize below from wrapping around.
    if (!system::util::decodeBase64(text, block)
        || block.size() > std::numeric_limits<std::uint32_t>::max() / 2)
        throw std::invalid_argument("value");
    const std::uint32_t blockSize = static_cast<std::uint32_t>(block.size());
    // A first guess at the unpacked size: a 5-byte block gets 16 bytes, a 100-byte block gets 200.
    std::uint32_t length = std::max<std::uint32_t>(2 * blockSize, 16);
    bytes.resize(length);
    int status = system::util::rleDecompress(block.data(), blockSize, bytes.data(), &length);
    // Status 1 leads to one retry, with the buffer resized to the length the first call left
    // behind. Any nonzero status after that is an error.
    if (status == 1) {
        bytes.resize(length);
        status = system::util::rleDecompress(block.data(), blockSize, bytes.data(), &length);
    }
    if (status != 0)
        throw std::invalid_argument("value");
    // Cuts the guessed buffer down to the length reported by the decoder.
    bytes.resize(length);
    return bytes;
}

}} // namespace kova::json
