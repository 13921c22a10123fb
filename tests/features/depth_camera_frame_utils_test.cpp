#include <kova/message/depth_camera/depth_camera_frame_utils.h>

#include "depth_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using kova_test::depthFrame;
using namespace kova::message::depth_camera;

std::vector<float> distances(const std::vector<FlattenDepthCameraScanPoint>& scan)
{
    std::vector<float> result;
    for (const FlattenDepthCameraScanPoint& point : scan)
        result.push_back(point.distance);
    return result;
}

std::vector<float> angles(const std::vector<FlattenDepthCameraScanPoint>& scan)
{
    std::vector<float> result;
    for (const FlattenDepthCameraScanPoint& point : scan)
        result.push_back(point.angle);
    return result;
}

// The frame with every column at angle 0.
DepthCameraFrame straightAhead(DepthCameraFrame f)
{
    f.minAngle = 0.0f;
    f.maxAngle = 0.0f;
    return f;
}

TEST(DepthCameraFrameUtilsTest, FlattenKeepsOnePointPerColumn)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float c05 = std::cos(0.5f);
    const struct {
        const char* name;
        DepthCameraFrame frame;
        std::vector<float> distances;
        std::vector<float> angles;
    } cases[] = {
        {"width 0", depthFrame(0, 3, {}), {}, {}},
        {"width 1 takes maxAngle", depthFrame(1, 2, {2.0f, 1.0f}), {1.0f / std::cos(0.5f)}, {0.5f}},
        {"no rows", depthFrame(2, 0, {}), {0.0f, 0.0f}, {0.5f, -0.5f}},
        {"each column its smallest valid depth over the cosine",
         depthFrame(3, 2, {4.0f, 3.0f, 2.0f,
                      1.0f, 6.0f, 0.5f}),
         {1.0f / c05, 3.0f, 0.5f / c05}, {0.5f, 0.0f, -0.5f}},
        {"a column without a valid depth stays 0",
         depthFrame(3, 2, {1.0f, 0.0f, 1.0f,
                      1.0f, 5.5f, 1.0f}),
         {1.0f / c05, 0.0f, 1.0f / c05}, {0.5f, 0.0f, -0.5f}},
        // 2 / cos(0.5) is above 2.1, so the larger raw depth replaces the smaller one.
        {"the raw depth is compared with the divided distance",
         depthFrame(3, 2, {2.0f, 1.0f, 1.0f,
                      2.1f, 1.0f, 1.0f}),
         {2.1f / c05, 1.0f, 1.0f / c05}, {0.5f, 0.0f, -0.5f}},
        // Columns 0 to 7 are taken in one block, 8 and 9 one by one; all look straight ahead.
        {"every column alike, in blocks or not",
         straightAhead(depthFrame(10, 2, {1.0f, 0.0f, 6.0f, 2.0f, 0.4f, 3.0f, 1.0f, 4.0f, 0.0f, 2.0f,
                                     2.0f, 0.0f, 1.0f, 1.5f, 2.0f, 0.2f, nan, 5.0f, 3.0f, 6.0f})),
         {1.0f, 0.0f, 1.0f, 1.5f, 2.0f, 3.0f, 1.0f, 4.0f, 3.0f, 2.0f},
         std::vector<float>(10, 0.0f)},
        {"depths at both limits are valid", depthFrame(3, 1, {0.5f, 5.0f, 4.0f}),
         {0.5f / c05, 5.0f, 4.0f / c05}, {0.5f, 0.0f, -0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FlattenDepthCameraScanPoint> scan(7, FlattenDepthCameraScanPoint{9.0f, 9.0f});
        flattenDepthCameraFrame(c.frame, scan);
        ASSERT_EQ(c.distances.size(), scan.size());
        for (std::size_t i = 0; i < scan.size(); ++i) {
            EXPECT_FLOAT_EQ(c.distances[i], distances(scan)[i]) << "column " << i;
            EXPECT_FLOAT_EQ(c.angles[i], angles(scan)[i]) << "column " << i;
        }
    }
}

TEST(DepthCameraFrameUtilsTest, FramesWhoseSizesDoNotHoldTogetherAreRefused)
{
    const struct {
        DepthCameraFrame frame;
        const char* text;
    } cases[] = {
        {depthFrame(-1, 0, {}), "width -1, height 0, 0 depths"},
        {depthFrame(2, -2, {1.0f, 1.0f, 1.0f, 1.0f}), "width 2, height -2, 4 depths"},
        {depthFrame(2, 2, {1.0f, 1.0f, 1.0f}), "width 2, height 2, 3 depths"},
        {depthFrame(65536, 65536, {}), "width 65536, height 65536, 0 depths"}, // 2^32 in 64 bits
    };
    const DepthCameraFrame good = depthFrame(1, 1, {1.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<FlattenDepthCameraScanPoint> scan(2);
        try {
            flattenDepthCameraFrame(c.frame, scan);
            ADD_FAILURE() << "flattened";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string::npos, std::string(e.what()).find(c.text)) << e.what();
        }
        EXPECT_EQ(2u, scan.size());
        DepthCameraFrame accumulated = good;
        EXPECT_THROW(filterDepthCameraFrame(DepthCameraFilterOptions(), accumulated, c.frame), std::runtime_error);
        EXPECT_EQ(good, accumulated);
        DepthCameraFrame out;
        EXPECT_THROW(filterDepthCameraFrame(DepthCameraFilterOptions(), c.frame, good, out), std::runtime_error);
        EXPECT_EQ(DepthCameraFrame(), out);
    }
}

// One row of pixels, each a case: accumulated value, next value, in-place result, out result.
TEST(DepthCameraFrameUtilsTest, MergeTakesCloseValuesAndZeroesTheOthers)
{
    const struct { const char* name; float a, b, inPlace, out; } pixels[] = {
        {"difference 0.004 takes the newer", 1.0f, 1.004f, 1.004f, 1.004f},
        {"difference 0.006 becomes 0", 1.0f, 1.006f, 0.0f, 0.0f},
        {"newer below minDepth", 1.0f, 0.0f, 1.0f, 0.0f},
        {"older below minDepth", 0.2f, 1.0f, 0.2f, 0.0f},
        {"both below minDepth", 0.3f, 0.3f, 0.3f, 0.0f},
        {"maxDepth plays no part", 9.0f, 9.001f, 9.001f, 9.001f},
        {"a newer NaN is no close value", 1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f},
    };
    // Three rounds of the cases, so that some pixels are merged in blocks and some alone.
    const int cases = static_cast<int>(std::size(pixels));
    const int width = 3 * cases;
    DepthCameraFrame a = depthFrame(width, 1, {});
    a.reserved1 = 7.0f;
    DepthCameraFrame b = depthFrame(width, 1, {});
    b.minDepth = 2.0f; // the accumulated frame's minDepth decides
    b.maxAngle = 1.5f;
    for (int i = 0; i < width; ++i) {
        a.depths.push_back(pixels[i % cases].a);
        b.depths.push_back(pixels[i % cases].b);
    }
    const DepthCameraFilterOptions options;
    EXPECT_FLOAT_EQ(0.005f, options.noiseThreshold);

    DepthCameraFrame out;
    filterDepthCameraFrame(options, a, b, out);
    DepthCameraFrame aliased = a;
    filterDepthCameraFrame(options, aliased, b, aliased);
    EXPECT_EQ(out, aliased);
    DepthCameraFrame merged = a;
    filterDepthCameraFrame(options, merged, b);

    for (int i = 0; i < width; ++i) {
        SCOPED_TRACE(pixels[i % cases].name);
        EXPECT_EQ(pixels[i % cases].inPlace, merged.depths[i]) << "pixel " << i;
        EXPECT_EQ(pixels[i % cases].out, out.depths[i]) << "pixel " << i;
    }
    for (DepthCameraFrame* result : {&merged, &out}) {
        DepthCameraFrame header = *result;
        header.depths = a.depths;
        EXPECT_EQ(a, header) << "the header is the first frame's";
    }
}

TEST(DepthCameraFrameUtilsTest, FramesOfDifferentSizesAreNotMerged)
{
    const DepthCameraFrame first = depthFrame(2, 1, {1.0f, 1.0f});
    const DepthCameraFrame others[] = {depthFrame(1, 2, {1.0f, 1.0f}), depthFrame(3, 1, {1.0f, 1.0f, 1.0f}),
                                       depthFrame(2, 2, {1.0f, 1.0f, 1.0f, 1.0f})};
    for (const DepthCameraFrame& other : others) {
        DepthCameraFrame accumulated = first;
        try {
            filterDepthCameraFrame(DepthCameraFilterOptions(), accumulated, other);
            ADD_FAILURE() << "merged";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ("frame_dimension_mismatch", e.what());
        }
        EXPECT_EQ(first, accumulated);
        DepthCameraFrame out;
        EXPECT_THROW(filterDepthCameraFrame(DepthCameraFilterOptions(), first, other, out), std::runtime_error);
    }
}

} // namespace
