#include <kova/system/io/i_stream_io.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kova { namespace system { namespace io {

namespace {

const char kReadFailed[] = "failed to exactly read stream to buffer";
const char kWriteFailed[] = "failed to exactly write buffer to stream";
const std::size_t kIntMax = static_cast<std::size_t>(std::numeric_limits<int>::max());

// Vectors from streams that cannot tell their remaining bytes grow by this much at most
// ahead of the bytes actually read.
const std::size_t kVectorChunk = 1 << 20;

template <typename T>
IStream& writeRaw(IStream& stream, T value)
{
    stream.writeExact(&value, sizeof value);
    return stream;
}

template <typename T>
IStream& readRaw(IStream& stream, T& value)
{
    T parsed;
    stream.readExact(&parsed, sizeof parsed);
    value = parsed;
    return stream;
}

} // namespace

void IStream::readExact(void* destination, std::size_t size)
{
    if (size == 0)
        return;
    if (destination == nullptr)
        throw std::runtime_error("can not exactly read stream to NULL");
    if (size > kIntMax || read(destination, size) != static_cast<int>(size))
        throw std::runtime_error(kReadFailed);
}

void IStream::writeExact(const void* source, std::size_t size)
{
    if (size == 0)
        return;
    if (source == nullptr)
        throw std::runtime_error("can not exactly write NULL to stream");
    if (size > kIntMax || write(source, size) != static_cast<int>(size))
        throw std::runtime_error(kWriteFailed);
}

IStream& operator<<(IStream& stream, bool value)
{
    return writeRaw(stream, static_cast<std::uint8_t>(value ? 1 : 0));
}
IStream& operator<<(IStream& stream, char value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, signed char value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, unsigned char value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, std::int16_t value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, std::uint16_t value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, std::int32_t value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, std::uint32_t value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, std::int64_t value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, std::uint64_t value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, float value) { return writeRaw(stream, value); }
IStream& operator<<(IStream& stream, double value) { return writeRaw(stream, value); }

IStream& operator<<(IStream& stream, const std::vector<std::uint8_t>& value)
{
    if (value.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::runtime_error(kWriteFailed);
    stream << static_cast<std::uint32_t>(value.size());
    stream.writeExact(value.data(), value.size());
    return stream;
}

IStream& operator>>(IStream& stream, bool& value)
{
    std::uint8_t byte = 0;
    readRaw(stream, byte);
    value = byte != 0;
    return stream;
}
IStream& operator>>(IStream& stream, char& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, signed char& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, unsigned char& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, std::int16_t& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, std::uint16_t& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, std::int32_t& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, std::uint32_t& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, std::int64_t& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, std::uint64_t& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, float& value) { return readRaw(stream, value); }
IStream& operator>>(IStream& stream, double& value) { return readRaw(stream, value); }

IStream& operator>>(IStream& stream, std::vector<std::uint8_t>& value)
{
    std::uint32_t count = 0;
    stream >> count;
    const std::size_t available = stream.remaining();
    if (count > kIntMax || count > available)
        throw std::runtime_error(kReadFailed);
    std::vector<std::uint8_t> bytes;
    if (available != IStream::kUnknownRemaining)
        bytes.reserve(count);
    while (bytes.size() < count) {
        const std::size_t done = bytes.size();
        bytes.resize(done + std::min<std::size_t>(kVectorChunk, count - done));
        stream.readExact(bytes.data() + done, bytes.size() - done);
    }
    value.swap(bytes);
    return stream;
}

}}} // namespace kova::system::io
