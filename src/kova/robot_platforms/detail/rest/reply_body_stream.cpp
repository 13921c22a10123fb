/*
 * Serves a byte vector, held by reference, through the stream interface. position_ is the one
 * thing that changes, and read alone moves it, by no more than remaining(), so the subtraction
 * there cannot wrap while the vector keeps its size.
 */
#include <kova/robot_platforms/detail/rest/reply_body_stream.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

ReplyBodyStream::ReplyBodyStream(const std::vector<std::uint8_t>& bytes)
    : bytes_(bytes), position_(0)
{
}

bool ReplyBodyStream::isOpen() { return true; }
bool ReplyBodyStream::canRead() { return true; }
bool ReplyBodyStream::canWrite() { return false; }
bool ReplyBodyStream::canSeek() { return false; }
// Closing changes nothing: isOpen stays true and reads go on from the same position.
void ReplyBodyStream::close() {}
bool ReplyBodyStream::endOfStream() { return position_ >= bytes_.size(); }

int ReplyBodyStream::read(void* destination, std::size_t size)
{
    // The int limit keeps the returned count representable. With 3 bytes left, asking for 4
    // returns 0 and leaves the position, so 0 does not by itself mean the end.
    if (size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max()) || size > remaining())
        return 0;
    std::memcpy(destination, bytes_.data() + position_, size);
    position_ += size;
    return static_cast<int>(size);
}

int ReplyBodyStream::write(const void*, std::size_t) { return 0; }

std::size_t ReplyBodyStream::tell() { return position_; }

void ReplyBodyStream::seek(std::size_t) { throw std::runtime_error("not supported"); }

std::size_t ReplyBodyStream::remaining() { return bytes_.size() - position_; }

}}}} // namespace kova::robot_platforms::detail::rest
