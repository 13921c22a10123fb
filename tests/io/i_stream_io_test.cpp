#include <kova/system/io/i_stream_io.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using kova::system::io::IStream;
using kova::system::serialization::BufferStreamAdaptor;
using Bytes = std::vector<std::uint8_t>;

// A read-only stream that cannot tell how many bytes remain and counts what it delivers.
class OpaqueStream : public IStream
{
public:
    explicit OpaqueStream(Bytes bytes) : bytes_(std::move(bytes)) {}
    bool isOpen() override { return true; }
    bool canRead() override { return true; }
    bool canWrite() override { return false; }
    bool canSeek() override { return false; }
    void close() override {}
    bool endOfStream() override { return position_ == bytes_.size(); }
    int read(void* destination, std::size_t size) override
    {
        const std::size_t n = std::min(size, bytes_.size() - position_);
        std::memcpy(destination, bytes_.data() + position_, n);
        position_ += n;
        return static_cast<int>(n);
    }
    int write(const void*, std::size_t) override { return 0; }
    std::size_t tell() override { return position_; }
    void seek(std::size_t) override {}

private:
    Bytes bytes_;
    std::size_t position_ = 0;
};

std::string errorOf(void (*action)(IStream&), IStream& stream)
{
    try {
        action(stream);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(IStreamIoTest, ValuesAreRawLittleEndianBytes)
{
    Bytes buffer;
    BufferStreamAdaptor stream(buffer);
    stream << true << 'A' << static_cast<signed char>(-2) << static_cast<unsigned char>(0xFE)
           << static_cast<std::int16_t>(-2) << static_cast<std::uint16_t>(0x1234)
           << static_cast<std::uint32_t>(0x01020304) << static_cast<std::int32_t>(-1)
           << static_cast<std::int64_t>(0x0102030405060708) << static_cast<std::uint64_t>(1)
           << 1.0f << -2.0;
    const Bytes expected = {
        0x01, 0x41, 0xFE, 0xFE,
        0xFE, 0xFF, 0x34, 0x12,
        0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF,
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0,
        0x00, 0x00, 0x80, 0x3F,
        0, 0, 0, 0, 0, 0, 0x00, 0xC0,
    };
    EXPECT_EQ(expected, buffer);

    bool b = false;
    char c = 0;
    signed char sc = 0;
    unsigned char uc = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    stream >> b >> c >> sc >> uc >> i16 >> u16 >> u32 >> i32 >> i64 >> u64 >> f >> d;
    EXPECT_TRUE(b);
    EXPECT_EQ('A', c);
    EXPECT_EQ(-2, sc);
    EXPECT_EQ(0xFE, uc);
    EXPECT_EQ(-2, i16);
    EXPECT_EQ(0x1234, u16);
    EXPECT_EQ(0x01020304u, u32);
    EXPECT_EQ(-1, i32);
    EXPECT_EQ(0x0102030405060708, i64);
    EXPECT_EQ(1u, u64);
    EXPECT_EQ(1.0f, f);
    EXPECT_EQ(-2.0, d);
    EXPECT_TRUE(stream.endOfStream());
}

TEST(IStreamIoTest, AnyNonZeroByteReadsAsTrue)
{
    Bytes buffer{0, 1, 2, 0xFF};
    BufferStreamAdaptor stream(buffer);
    bool values[4] = {true, false, false, false};
    for (bool& v : values)
        stream >> v;
    EXPECT_FALSE(values[0]);
    EXPECT_TRUE(values[1] && values[2] && values[3]);
}

TEST(IStreamIoTest, ExactTransferErrors)
{
    Bytes buffer{1, 2, 3};
    BufferStreamAdaptor stream(buffer);
    EXPECT_EQ("failed to exactly read stream to buffer", errorOf([](IStream& s) {
        std::uint8_t out[4];
        s.readExact(out, 4);
    }, stream));
    EXPECT_EQ(0u, stream.tell());
    EXPECT_EQ("can not exactly read stream to NULL",
              errorOf([](IStream& s) { s.readExact(nullptr, 1); }, stream));
    EXPECT_EQ("can not exactly write NULL to stream",
              errorOf([](IStream& s) { s.writeExact(nullptr, 1); }, stream));
    EXPECT_EQ("no error", errorOf([](IStream& s) {
        s.readExact(nullptr, 0);
        s.writeExact(nullptr, 0);
    }, stream));
    // Sizes a transfer cannot report are refused, never asserted.
    EXPECT_EQ("failed to exactly read stream to buffer", errorOf([](IStream& s) {
        std::uint8_t out[1];
        s.readExact(out, static_cast<std::size_t>(std::numeric_limits<int>::max()) + 1);
    }, stream));

    OpaqueStream readOnly(Bytes{});
    EXPECT_EQ("failed to exactly write buffer to stream",
              errorOf([](IStream& s) { s << 1.5; }, readOnly));
}

TEST(IStreamIoTest, ByteVectorRoundTrip)
{
    Bytes buffer;
    BufferStreamAdaptor stream(buffer);
    stream << Bytes{} << Bytes{9, 8, 7};
    EXPECT_EQ((Bytes{0, 0, 0, 0, 3, 0, 0, 0, 9, 8, 7}), buffer);

    Bytes first{1}, second;
    stream >> first >> second;
    EXPECT_TRUE(first.empty());
    EXPECT_EQ((Bytes{9, 8, 7}), second);
}

TEST(IStreamIoTest, ByteVectorFromStreamThatCannotTellItsSize)
{
    // Larger than one read chunk, to cross chunk boundaries.
    const std::size_t size = (1u << 20) * 2 + 5;
    Bytes wire{0x05, 0x00, 0x20, 0x00};
    for (std::size_t i = 0; i < size; ++i)
        wire.push_back(static_cast<std::uint8_t>(i * 7));
    OpaqueStream stream(wire);
    Bytes value;
    stream >> value;
    ASSERT_EQ(size, value.size());
    EXPECT_TRUE(std::equal(value.begin(), value.end(), wire.begin() + 4));

    // A stated count the stream does not hold fails after reading what there is.
    OpaqueStream shortStream(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3});
    Bytes kept{4};
    EXPECT_THROW(shortStream >> kept, std::runtime_error);
    EXPECT_EQ(Bytes{4}, kept);
}

} // namespace
