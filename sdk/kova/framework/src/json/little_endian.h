#pragma once

// Little-endian images of 32-bit values inside byte blocks.

#include <cstdint>
#include <cstring>

namespace kova { namespace json { namespace little_endian {

// One four-byte store: block writers put thousands of values in a row.
inline void putUint32(std::uint8_t* out, std::uint32_t value)
{
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    value = __builtin_bswap32(value);
#endif
    std::memcpy(out, &value, sizeof value);
}

inline void putFloat(std::uint8_t* out, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putUint32(out, bits);
}

inline std::uint32_t getUint32(const std::uint8_t* in)
{
    return std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16 | std::uint32_t(in[3]) << 24;
}

inline float getFloat(const std::uint8_t* in)
{
    const std::uint32_t bits = getUint32(in);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}}} // namespace kova::json::little_endian
