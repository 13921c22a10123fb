#pragma once

// Byte streams and the typed operators that write and read values as their raw
// little-endian bytes (no tags, no lengths, no alignment).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace kova { namespace system { namespace io {

class IStream
{
public:
    // What `remaining` answers when the stream cannot tell.
    static constexpr std::size_t kUnknownRemaining = std::numeric_limits<std::size_t>::max();

    virtual ~IStream() = default;

    virtual bool isOpen() = 0;
    virtual bool canRead() = 0;
    virtual bool canWrite() = 0;
    virtual bool canSeek() = 0;
    virtual void close() = 0;
    virtual bool endOfStream() = 0;
    // Number of bytes transferred.
    virtual int read(void* destination, std::size_t size) = 0;
    virtual int write(const void* source, std::size_t size) = 0;
    virtual std::size_t tell() = 0;
    virtual void seek(std::size_t position) = 0;
    // Bytes that a reader can still take, so that lengths read from the stream can be
    // checked before allocating; kUnknownRemaining when the stream cannot tell.
    virtual std::size_t remaining() { return kUnknownRemaining; }

    // Transfers exactly `size` bytes (nothing for 0) or throws std::runtime_error; a
    // null pointer and sizes above INT_MAX are refused.
    void readExact(void* destination, std::size_t size);
    void writeExact(const void* source, std::size_t size);
};

IStream& operator<<(IStream& stream, bool value);
IStream& operator<<(IStream& stream, char value);
IStream& operator<<(IStream& stream, signed char value);
IStream& operator<<(IStream& stream, unsigned char value);
IStream& operator<<(IStream& stream, std::int16_t value);
IStream& operator<<(IStream& stream, std::uint16_t value);
IStream& operator<<(IStream& stream, std::int32_t value);
IStream& operator<<(IStream& stream, std::uint32_t value);
IStream& operator<<(IStream& stream, std::int64_t value);
IStream& operator<<(IStream& stream, std::uint64_t value);
IStream& operator<<(IStream& stream, float value);
IStream& operator<<(IStream& stream, double value);
// A 32-bit unsigned count, then the bytes.
IStream& operator<<(IStream& stream, const std::vector<std::uint8_t>& value);

// Readers throw std::runtime_error when the stream runs short and leave the value as it
// was. A bool is true for any byte but 0. A vector's count above INT_MAX or above what
// the stream still holds is refused before anything is allocated.
IStream& operator>>(IStream& stream, bool& value);
IStream& operator>>(IStream& stream, char& value);
IStream& operator>>(IStream& stream, signed char& value);
IStream& operator>>(IStream& stream, unsigned char& value);
IStream& operator>>(IStream& stream, std::int16_t& value);
IStream& operator>>(IStream& stream, std::uint16_t& value);
IStream& operator>>(IStream& stream, std::int32_t& value);
IStream& operator>>(IStream& stream, std::uint32_t& value);
IStream& operator>>(IStream& stream, std::int64_t& value);
IStream& operator>>(IStream& stream, std::uint64_t& value);
IStream& operator>>(IStream& stream, float& value);
IStream& operator>>(IStream& stream, double& value);
IStream& operator>>(IStream& stream, std::vector<std::uint8_t>& value);

}}} // namespace kova::system::io
