#pragma once

// Little-endian images of 32-bit values inside byte blocks.

#include <cstdint>
#include <cstring>
#include <vector>

namespace kova { namespace json { namespace little_endian {

inline void appendUint32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

inline void appendFloat(std::vector<std::uint8_t>& out, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    appendUint32(out, bits);
}

inline std::uint32_t readUint32(const std::uint8_t* in)
{
    return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
}

inline float readFloatBits(const std::uint8_t* in)
{
    const std::uint32_t bits = readUint32(in);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}}} // namespace kova::json::little_endian
