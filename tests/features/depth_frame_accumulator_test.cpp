#include <kova/robot_platforms/detail/depth_frame_accumulator.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using kova::message::depth_camera::DepthCameraFrame;
using kova::robot_platforms::detail::DepthFrameAccumulator;

DepthCameraFrame frame(int width, float depth)
{
    DepthCameraFrame f;
    f.minDepth = 0.5f;
    f.maxDepth = 5.0f;
    f.width = width;
    f.height = 1;
    f.depths.assign(static_cast<std::size_t>(width), depth);
    return f;
}

class DepthFrameAccumulatorTest : public ::testing::Test
{
protected:
    std::int64_t now = 50000;
    DepthFrameAccumulator accumulator{[this] { return now; }};
};

TEST_F(DepthFrameAccumulatorTest, AFrameFromBeforeTheStoredOneStartsANewPair)
{
    EXPECT_FALSE(accumulator.add(frame(2, 1.0f)));
    now -= 1;
    EXPECT_FALSE(accumulator.add(frame(2, 2.0f)));
    EXPECT_EQ(frame(2, 2.0f), accumulator.lastDepthFrame());
    EXPECT_TRUE(accumulator.add(frame(2, 2.001f)));
    EXPECT_EQ(frame(2, 2.001f), accumulator.lastDepthFrame());
}

TEST_F(DepthFrameAccumulatorTest, AFailedMergeKeepsTheStoredFrameAndItsTime)
{
    ASSERT_FALSE(accumulator.add(frame(2, 1.0f)));
    now += 1000;
    try {
        accumulator.add(frame(3, 1.0f));
        ADD_FAILURE() << "merged";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("frame_dimension_mismatch", e.what());
    }
    EXPECT_EQ(frame(2, 1.0f), accumulator.lastDepthFrame());
    // Still paired with the frame stored at the start: 1001 ms have now passed.
    now += 1;
    EXPECT_FALSE(accumulator.add(frame(3, 1.0f)));
    EXPECT_TRUE(accumulator.add(frame(3, 1.0f)));
}

} // namespace
