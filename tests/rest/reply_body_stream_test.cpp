#include <kova/robot_platforms/detail/rest/reply_body_stream.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using kova::robot_platforms::detail::rest::ReplyBodyStream;

TEST(ReplyBodyStream, ReadsAllOrNothingAndWritesNothing)
{
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4, 5};
    ReplyBodyStream stream(bytes);
    std::uint8_t out[8] = {};
    EXPECT_EQ(2, stream.read(out, 2));
    EXPECT_EQ(3u, stream.remaining());
    EXPECT_EQ(0, stream.read(out, 4)) << "fewer remain than asked for";
    EXPECT_EQ(2u, stream.tell());
    EXPECT_EQ(0, stream.write(out, 1));
    EXPECT_EQ(5u, bytes.size());
    EXPECT_EQ(3, stream.read(out + 2, 3));
    EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3, 4, 5}), std::vector<std::uint8_t>(out, out + 5));
    EXPECT_TRUE(stream.endOfStream());
    EXPECT_EQ(0u, stream.remaining());
    EXPECT_THROW(stream.seek(0), std::runtime_error);
}

} // namespace
