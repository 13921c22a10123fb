#pragma once

#include <kova/system/io/i_stream_io.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kova { namespace system { namespace serialization {

// A stream over a byte vector owned by the caller, which must outlive the adaptor.
// Reading starts at the vector's first byte; writing appends at its end, independent of
// the read position. Not seekable.
class BufferStreamAdaptor : public io::IStream
{
public:
    explicit BufferStreamAdaptor(std::vector<std::uint8_t>& buffer);
    // Reads `buffer` in place; writing is refused (returns 0).
    explicit BufferStreamAdaptor(const std::vector<std::uint8_t>& buffer);

    bool isOpen() override;
    bool canRead() override;
    bool canWrite() override;
    bool canSeek() override;
    void close() override;
    bool endOfStream() override;
    // All `size` bytes, or nothing (returning 0) when fewer remain.
    int read(void* destination, std::size_t size) override;
    int write(const void* source, std::size_t size) override;
    std::size_t tell() override;
    // Throws std::runtime_error("not supported").
    void seek(std::size_t position) override;
    std::size_t remaining() override;

private:
    const std::vector<std::uint8_t>* buffer_;
    std::vector<std::uint8_t>* writable_; // null when read-only
    std::size_t position_;
};

}}} // namespace kova::system::serialization
