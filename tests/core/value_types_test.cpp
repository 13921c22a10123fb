#include <kova/core/direction.h>
#include <kova/core/laser_point.h>
#include <kova/core/line.h>
#include <kova/core/location.h>
#include <kova/core/pose.h>
#include <kova/core/rectangle.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace {

using namespace kova::core;

TEST(ValueTypesTest, PosePartsDefaultToZero)
{
    const Pose fromRotation(Rotation(1, 2, 3));
    EXPECT_EQ(Location(), fromRotation.location());
    EXPECT_EQ(Rotation(1, 2, 3), fromRotation.rotation());

    const Pose fromLocation(Location(4, 5, 6));
    EXPECT_EQ(Rotation(), fromLocation.rotation());
    EXPECT_EQ(6, fromLocation.z());
}

TEST(ValueTypesTest, ReferenceAccessorsWriteMembers)
{
    Pose pose;
    pose.x() = 1;
    pose.roll() = 2;
    EXPECT_EQ(Pose(Location(1, 0, 0), Rotation(0, 0, 2)), pose);
    EXPECT_NE(Pose(Location(1, 0, 0), Rotation(0, 0, 2.0000001)), pose);

    Line line(Point(1, 2), Point(3, 4));
    line.segmentId() = 7;
    line.endP().y() = 5;
    EXPECT_EQ(Line(Point(1, 2), Point(3, 5), 7), line);
}

TEST(ValueTypesTest, DistanceIsEuclideanInThreeDimensions)
{
    EXPECT_DOUBLE_EQ(13.0, Location(0, 0, 0).distanceTo(Location(3, 4, 12)));
    EXPECT_DOUBLE_EQ(13.0, Location(3, 4, 12).distanceTo(Location(0, 0, 0)));
}

TEST(ValueTypesTest, DirectionValidity)
{
    const struct { int value; bool valid; } cases[] = {
        {-1, false}, {0, true}, {1, true}, {2, true}, {3, true}, {4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.valid, Direction(c.value).isValid()) << c.value;
}

TEST(ValueTypesTest, RectangleEmptiness)
{
    const struct { float width; float height; bool empty; } cases[] = {
        {0.0f, 0.0f, true},
        {1e-8f, 1e-8f, true},
        {1.1920929e-7f, 1.1920929e-7f, true},
        {0.0f, 1.0f, false},
        {1.0f, 0.0f, false},
        {-5.0f, -5.0f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.empty, Rectangle(1, 2, c.width, c.height).empty()) << c.width << " " << c.height;

    Rectangle r;
    r.width() = 3;
    EXPECT_EQ(Rectangle(0, 0, 3, 0), r);
}

TEST(ValueTypesTest, LaserPointBytesHaveFixedLayoutAndZeroAlignment)
{
    // Fill the storage with garbage first: construction must still leave zero alignment bytes.
    alignas(LaserPoint) unsigned char storage[sizeof(LaserPoint)];
    std::memset(storage, 0xAB, sizeof storage);
    const LaserPoint* point = new (storage) LaserPoint(1.5f, -2.0f, true);

    std::uint8_t bytes[12];
    std::memcpy(bytes, point, sizeof bytes);
    float distance = 0, angle = 0;
    std::memcpy(&distance, bytes, 4);
    std::memcpy(&angle, bytes + 4, 4);
    EXPECT_EQ(1.5f, distance);
    EXPECT_EQ(-2.0f, angle);
    EXPECT_EQ(1, bytes[8]);
    EXPECT_EQ(0, bytes[9]);
    EXPECT_EQ(0, bytes[10]);
    EXPECT_EQ(0, bytes[11]);

    new (storage) LaserPoint();
    std::memcpy(bytes, storage, sizeof bytes);
    for (std::uint8_t b : bytes)
        EXPECT_EQ(0, b);
}

} // namespace
