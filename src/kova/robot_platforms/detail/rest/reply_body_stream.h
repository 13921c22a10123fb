#pragma once

#include <kova/system/io/i_stream_io.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

// A read-only stream over a reply's bytes, which must outlive it: the map decoder reads the
// body where it lies instead of copying it. Reads take all the bytes asked for or none;
// writing and seeking are refused.
class ReplyBodyStream : public system::io::IStream
{
public:
    explicit ReplyBodyStream(const std::vector<std::uint8_t>& bytes);

    bool isOpen() override;
    bool canRead() override;
    bool canWrite() override;
    bool canSeek() override;
    void close() override;
    bool endOfStream() override;
    int read(void* destination, std::size_t size) override;
    // Writes nothing: returns 0.
    int write(const void* source, std::size_t size) override;
    std::size_t tell() override;
    // Throws std::runtime_error("not supported").
    void seek(std::size_t position) override;
    std::size_t remaining() override;

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t position_;
};

}}}} // namespace kova::robot_platforms::detail::rest
