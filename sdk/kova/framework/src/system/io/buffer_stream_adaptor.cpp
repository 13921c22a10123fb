#include <kova/system/serialization/buffer_stream_adaptor.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace kova { namespace system { namespace serialization {

namespace {

const std::size_t kIntMax = static_cast<std::size_t>(std::numeric_limits<int>::max());

} // namespace

BufferStreamAdaptor::BufferStreamAdaptor(std::vector<std::uint8_t>& buffer)
    : buffer_(&buffer), writable_(&buffer), position_(0)
{
}

BufferStreamAdaptor::BufferStreamAdaptor(const std::vector<std::uint8_t>& buffer)
    : buffer_(&buffer), writable_(nullptr), position_(0)
{
}

bool BufferStreamAdaptor::isOpen() { return true; }
bool BufferStreamAdaptor::canRead() { return true; }
bool BufferStreamAdaptor::canWrite() { return writable_ != nullptr; }
bool BufferStreamAdaptor::canSeek() { return false; }
void BufferStreamAdaptor::close() {}

bool BufferStreamAdaptor::endOfStream()
{
    return position_ >= buffer_->size();
}

int BufferStreamAdaptor::read(void* destination, std::size_t size)
{
    if (size == 0 || size > kIntMax || size > remaining())
        return 0;
    std::memcpy(destination, buffer_->data() + position_, size);
    position_ += size;
    return static_cast<int>(size);
}

int BufferStreamAdaptor::write(const void* source, std::size_t size)
{
    if (!writable_ || size == 0 || size > kIntMax)
        return 0;
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(source);
    writable_->insert(writable_->end(), bytes, bytes + size);
    return static_cast<int>(size);
}

std::size_t BufferStreamAdaptor::tell()
{
    return position_;
}

void BufferStreamAdaptor::seek(std::size_t)
{
    throw std::runtime_error("not supported");
}

std::size_t BufferStreamAdaptor::remaining()
{
    return position_ < buffer_->size() ? buffer_->size() - position_ : 0;
}

}}} // namespace kova::system::serialization
