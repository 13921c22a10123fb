#include <kova/system/serialization/buffer_stream_adaptor.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using kova::system::serialization::BufferStreamAdaptor;
using Bytes = std::vector<std::uint8_t>;

TEST(BufferStreamAdaptorTest, ReadsFromStartAndAppendsAtEnd)
{
    Bytes buffer{1, 2, 3};
    BufferStreamAdaptor stream(buffer);
    EXPECT_TRUE(stream.isOpen() && stream.canRead() && stream.canWrite());
    EXPECT_FALSE(stream.canSeek());

    std::uint8_t two[2] = {};
    EXPECT_EQ(2, stream.read(two, 2));
    EXPECT_EQ(1, two[0]);
    EXPECT_EQ(2u, stream.tell());
    EXPECT_EQ(1u, stream.remaining());

    const std::uint8_t more[] = {4, 5};
    EXPECT_EQ(2, stream.write(more, 2));
    EXPECT_EQ(0, stream.write(more, 0));
    EXPECT_EQ((Bytes{1, 2, 3, 4, 5}), buffer);
    EXPECT_EQ(2u, stream.tell());
    EXPECT_FALSE(stream.endOfStream());

    std::uint8_t three[3] = {};
    EXPECT_EQ(3, stream.read(three, 3));
    EXPECT_EQ(5, three[2]);
    EXPECT_TRUE(stream.endOfStream());
    EXPECT_EQ(0u, stream.remaining());
    stream.close();
    EXPECT_TRUE(stream.isOpen());
}

TEST(BufferStreamAdaptorTest, ShortReadCopiesNothing)
{
    Bytes buffer{7, 8, 9};
    BufferStreamAdaptor stream(buffer);
    std::uint8_t out[4] = {0, 0, 0, 0};
    EXPECT_EQ(0, stream.read(out, 4));
    EXPECT_EQ(0, out[0]);
    EXPECT_EQ(0u, stream.tell());
}

TEST(BufferStreamAdaptorTest, PositionBeyondAShrunkBufferIsTheEnd)
{
    Bytes buffer{1, 2, 3, 4};
    BufferStreamAdaptor stream(buffer);
    std::uint8_t out[3];
    ASSERT_EQ(3, stream.read(out, 3));
    buffer.resize(1);
    EXPECT_TRUE(stream.endOfStream());
    EXPECT_EQ(0u, stream.remaining());
    EXPECT_EQ(0, stream.read(out, 1));
}

TEST(BufferStreamAdaptorTest, ConstBufferIsReadInPlaceAndNotWritten)
{
    const Bytes bytes{1, 2, 3, 4, 5};
    BufferStreamAdaptor stream(bytes);
    EXPECT_FALSE(stream.canWrite());
    std::uint8_t out[8] = {};
    EXPECT_EQ(2, stream.read(out, 2));
    EXPECT_EQ(3u, stream.remaining());
    EXPECT_EQ(0, stream.read(out, 4)) << "fewer remain than asked for";
    EXPECT_EQ(2u, stream.tell());
    EXPECT_EQ(0, stream.write(out, 1));
    EXPECT_EQ(5u, bytes.size());
    EXPECT_EQ(3, stream.read(out + 2, 3));
    EXPECT_EQ((Bytes{1, 2, 3, 4, 5}), Bytes(out, out + 5));
    EXPECT_TRUE(stream.endOfStream());
    EXPECT_EQ(0u, stream.remaining());
    EXPECT_THROW(stream.seek(0), std::runtime_error);
}

TEST(BufferStreamAdaptorTest, SeekIsNotSupported)
{
    Bytes buffer;
    BufferStreamAdaptor stream(buffer);
    try {
        stream.seek(0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("not supported", e.what());
    }
}

} // namespace
