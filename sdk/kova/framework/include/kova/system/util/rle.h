#pragma once

// The RLE block: "RLE", the starting sentinel, the other sentinel, the uncompressed length
// (32-bit little-endian), then tokens. A byte other than the current sentinel is itself;
// sentinel, n (1-255), v is n copies of v; sentinel, 0, other sentinel switches the two.

#include <cstdint>

namespace kova { namespace system { namespace util {

// Encodes `input` into `output`, which holds `*outputCapacity` bytes. The last four
// pointers are the encoder's state: start with both positions 0 and two different
// sentinels. Returns 0 when done (`*outputCapacity` then holds the block size), or -1 when
// the output is full: enlarge it keeping its contents, raise the capacity and call again
// with the same state to go on. Bytes of `output` past the encoded ones, up to the
// capacity, may be overwritten.
int rleCompress(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t* output,
                std::uint32_t* outputCapacity, std::uint8_t* sentinel1, std::uint8_t* sentinel2,
                std::uint32_t* inputPosition, std::uint32_t* outputPosition);

// Decodes a block into `output`, which holds `*outputLength` bytes. Returns 0 with the
// uncompressed length in `*outputLength`; 1 when the output is too small (`*outputLength`
// then holds the size needed, nothing is written); 2 when the input is not a block, or
// its tokens do not produce the length its header states.
int rleDecompress(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t* output,
                  std::uint32_t* outputLength);

}}} // namespace kova::system::util
