#include <kova/features/location_provider/bitmap_map.h>
#include <kova/features/location_provider/points_map.h>
#include <kova/robot_platforms/objects/map_package.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace kova::features::location_provider;
using kova::robot_platforms::detail::objects::MapPackage;
using kova::system::io::IStream;
using kova::system::serialization::BufferStreamAdaptor;

namespace {

typedef std::vector<std::uint8_t> Bytes;

Bytes bytesOf(const std::function<void(IStream&)>& write)
{
    Bytes bytes;
    BufferStreamAdaptor stream(bytes);
    write(stream);
    return bytes;
}

BitmapMap sampleBitmap()
{
    BitmapMap map = BitmapMap::create();
    map.setMapData(-1.25f, 3.5f, 3, 2, 0.05f, {0, 127, 255, 255, 0, 1}, 1234);
    return map;
}

PointsMap samplePoints()
{
    PointsMap map = PointsMap::create(-42);
    map.getMapResolution() = Eigen::Vector2f(0.1f, 0.1f);
    map.resize(2);
    map.point(0).id = 7;
    map.point(0).location = kova::core::Location(1.5, -2.25, 0);
    map.point(0).circular_error_probability = 0.2f;
    map.point(0).tags = {"dock", "", std::string(300, 'x')};
    map.point(1).id = 8;
    map.point(1).location = kova::core::Location(-0.5, 0.75, 0);
    map.point(1).circular_error_probability = 0.05f;
    return map;
}

Bytes bitmapForm(float resolution, std::int32_t width, std::int32_t height, const Bytes& cells)
{
    return bytesOf([&](IStream& s) { s << 0.0f << 0.0f << width << height << resolution << cells; });
}

// A points form holding one point with `tagCount` empty tags.
Bytes pointsForm(float resolution, std::uint32_t count, std::uint16_t tagCount)
{
    return bytesOf([&](IStream& s) {
        s << std::int64_t(3) << resolution << count;
        s << std::uint32_t(1) << 1.0f << 1.0f << 0.1f << tagCount;
        for (std::uint16_t i = 0; i < tagCount; ++i)
            s << std::uint16_t(0);
    });
}

Bytes packageForm(std::int32_t type, std::int32_t kind, const Bytes& map)
{
    Bytes bytes = bytesOf([&](IStream& s) { s << true << false << type << kind; });
    bytes.insert(bytes.end(), map.begin(), map.end());
    return bytes;
}

} // namespace

TEST(MapStream, BitmapRoundTripRebuildsTheArea)
{
    BitmapMap original = sampleBitmap();
    const Bytes bytes = bytesOf([&](IStream& s) { ASSERT_TRUE(original.writeToStream(s)); });
    EXPECT_EQ(bytes.size(), 5 * 4 + 4 + 6u);

    Map read;
    BufferStreamAdaptor stream(const_cast<Bytes&>(bytes));
    ASSERT_TRUE(read.readFromStream(stream));
    EXPECT_TRUE(stream.endOfStream());
    EXPECT_EQ(read.getMapType(), MapTypeBitmapMap);
    EXPECT_EQ(read.getMapOrigin(), original.getMapOrigin());
    EXPECT_EQ(read.getMapDimension(), original.getMapDimension());
    EXPECT_EQ(read.getMapResolution(), Eigen::Vector2f(0.05f, 0.05f));
    EXPECT_EQ(read.getMapData(), original.getMapData());
    EXPECT_EQ(read.getMapArea(), original.getMapArea());
    EXPECT_EQ(read.getMapTimestamp(), 0);
}

TEST(MapStream, ReadingFillsTheSharedImplementation)
{
    BitmapMap target = BitmapMap::create();
    const Map alias = target;
    Bytes bytes = bytesOf([&](IStream& s) { sampleBitmap().writeToStream(s); });
    BufferStreamAdaptor stream(bytes);
    ASSERT_TRUE(target.readFromStream(stream));
    EXPECT_EQ(alias.getMapDimension(), Eigen::Vector2i(3, 2));
}

TEST(MapStream, EmptyHandlesWriteNothing)
{
    EXPECT_TRUE(bytesOf([](IStream& s) { EXPECT_FALSE(Map().writeToStream(s)); }).empty());
    EXPECT_TRUE(bytesOf([](IStream& s) { EXPECT_FALSE(PointsMap().writeToStream(s)); }).empty());
    // A points writer given a bitmap implementation refuses it.
    PointsMap wrongKind;
    static_cast<Map&>(wrongKind) = sampleBitmap();
    EXPECT_TRUE(bytesOf([&](IStream& s) { EXPECT_FALSE(wrongKind.writeToStream(s)); }).empty());
}

TEST(MapStream, PointsRoundTrip)
{
    PointsMap original = samplePoints();
    Bytes bytes = bytesOf([&](IStream& s) { ASSERT_TRUE(original.writeToStream(s)); });

    PointsMap read;
    BufferStreamAdaptor stream(bytes);
    ASSERT_TRUE(read.readFromStream(stream));
    EXPECT_TRUE(stream.endOfStream());
    EXPECT_EQ(read.getMapTimestamp(), -42);
    EXPECT_EQ(read.getMapResolution(), Eigen::Vector2f(0.1f, 0.1f));
    ASSERT_EQ(read.getPointCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read.point(i).id, original.point(i).id);
        EXPECT_EQ(read.point(i).location, original.point(i).location);
        EXPECT_EQ(read.point(i).circular_error_probability, original.point(i).circular_error_probability);
        EXPECT_EQ(read.point(i).tags, original.point(i).tags);
    }
    EXPECT_EQ(read.getMapData(), original.getMapData());
}

TEST(MapStream, PointsWriterLimitsTagsAndLengths)
{
    struct Case { const char* name; std::size_t tags; std::size_t length; bool written; };
    const Case cases[] = {
        {"255 tags", 255, 1, true},
        {"256 tags", 256, 1, false},
        {"65535-byte tag", 1, 65535, true},
        {"65536-byte tag", 1, 65536, false},
    };
    for (const Case& c : cases) {
        PointsMap map = PointsMap::create(0);
        map.resize(1);
        map.point(0).tags.assign(c.tags, std::string(c.length, 't'));
        Bytes bytes;
        BufferStreamAdaptor stream(bytes);
        EXPECT_EQ(map.writeToStream(stream), c.written) << c.name;
        // A refused map leaves the stream untouched.
        EXPECT_EQ(bytes.empty(), !c.written) << c.name;
    }
}

TEST(MapStream, PackageRoundTripAndFields)
{
    MapPackage original(sampleBitmap(), MapTypeBitmapMap, MapKindSweepMap, true);
    Bytes bytes = bytesOf([&](IStream& s) { ASSERT_TRUE(original.writeToStream(s)); });
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 1);

    MapPackage read;
    BufferStreamAdaptor stream(bytes);
    ASSERT_TRUE(read.readFromStream(stream));
    EXPECT_TRUE(read.hasMap());
    EXPECT_TRUE(read.partially());
    EXPECT_EQ(read.type(), MapTypeBitmapMap);
    EXPECT_EQ(read.kind(), MapKindSweepMap);
    EXPECT_EQ(read.map().getMapData(), original.map().getMapData());

    // Without a map: the four leading fields, then false.
    MapPackage areaOnly(MapTypeBitmapMap, MapKindExploreMap);
    const Bytes head = bytesOf([&](IStream& s) { EXPECT_FALSE(areaOnly.writeToStream(s)); });
    EXPECT_EQ(head, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MapStream, MalformedInputIsRefusedAndChangesNothing)
{
    const Bytes good = bitmapForm(0.05f, 2, 2, {1, 2, 3, 4});
    const Bytes shortBitmap(good.begin(), good.end() - 1);
    const Bytes goodPoints = pointsForm(0.05f, 1, 2);
    const Bytes shortPoints(goodPoints.begin(), goodPoints.end() - 1);

    struct Case { const char* name; char reader; Bytes bytes; };
    const Case cases[] = {
        {"empty bitmap stream", 'b', {}},
        {"short bitmap stream", 'b', shortBitmap},
        {"dimensions above the cells", 'b', bitmapForm(0.05f, 3, 2, {1, 2, 3, 4})},
        {"dimensions below the cells", 'b', bitmapForm(0.05f, 1, 2, {1, 2, 3, 4})},
        {"negative dimensions", 'b', bitmapForm(0.05f, -2, -2, {1, 2, 3, 4})},
        {"dimensions overflowing 32 bits", 'b', bitmapForm(0.05f, 65536, 65536, {})},
        {"zero resolution", 'b', bitmapForm(0.0f, 2, 2, {1, 2, 3, 4})},
        {"negative resolution", 'b', bitmapForm(-0.05f, 2, 2, {1, 2, 3, 4})},
        {"nan resolution", 'b', bitmapForm(std::numeric_limits<float>::quiet_NaN(), 2, 2, {1, 2, 3, 4})},
        {"huge cell count", 'b', bytesOf([](IStream& s) {
             s << 0.0f << 0.0f << 2 << 2 << 0.05f << std::uint32_t(0xFFFFFFFF); })},
        {"short points stream", 'p', shortPoints},
        {"256 tags", 'p', pointsForm(0.05f, 1, 256)},
        {"huge point count", 'p', pointsForm(0.05f, 0xFFFFFFFF, 0)},
        {"huge tag length", 'p', bytesOf([](IStream& s) {
             s << std::int64_t(0) << 0.05f << std::uint32_t(1) << std::uint32_t(1) << 1.0f << 1.0f
               << 0.1f << std::uint16_t(1) << std::uint16_t(65535); })},
        {"zero points resolution", 'p', pointsForm(0.0f, 1, 0)},
        {"infinite points resolution", 'p', pointsForm(std::numeric_limits<float>::infinity(), 1, 0)},
        {"nan coordinate after a valid point", 'p', bytesOf([](IStream& s) {
             s << std::int64_t(0) << 0.05f << std::uint32_t(2);
             s << std::uint32_t(1) << 1.0f << 1.0f << 0.1f << std::uint16_t(0);
             s << std::uint32_t(2) << std::numeric_limits<float>::quiet_NaN() << 1.0f << 0.1f
               << std::uint16_t(0); })},
        {"nan error after a valid point", 'p', bytesOf([](IStream& s) {
             s << std::int64_t(0) << 0.05f << std::uint32_t(2);
             s << std::uint32_t(1) << 1.0f << 1.0f << 0.1f << std::uint16_t(0);
             s << std::uint32_t(2) << 2.0f << 1.0f << std::numeric_limits<float>::quiet_NaN()
               << std::uint16_t(0); })},
        {"package of points type", 'k', packageForm(1, 0, good)},
        {"package of points kind", 'k', packageForm(0, 20, good)},
        {"package of unknown kind", 'k', packageForm(0, -1, good)},
        {"package with a bad map", 'k', packageForm(0, 10, bitmapForm(0.0f, 2, 2, {1, 2, 3, 4}))},
        {"short package", 'k', Bytes({1, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        Bytes bytes = c.bytes;
        BufferStreamAdaptor stream(bytes);
        if (c.reader == 'b') {
            BitmapMap target = sampleBitmap();
            EXPECT_FALSE(target.readFromStream(stream)) << c.name;
            EXPECT_EQ(target.getMapDimension(), Eigen::Vector2i(3, 2)) << c.name;
            EXPECT_EQ(target.getMapData().size(), 6u) << c.name;
            Map empty;
            BufferStreamAdaptor again(bytes);
            EXPECT_FALSE(empty.readFromStream(again)) << c.name;
            EXPECT_FALSE(empty) << c.name;
        } else if (c.reader == 'p') {
            PointsMap target = samplePoints();
            EXPECT_FALSE(target.readFromStream(stream)) << c.name;
            EXPECT_EQ(target.getPointCount(), 2u) << c.name;
            EXPECT_EQ(target.getMapTimestamp(), -42) << c.name;
            EXPECT_EQ(target.point(0).tags.size(), 3u) << c.name;
        } else {
            MapPackage target(sampleBitmap(), MapTypeBitmapMap, MapKindExploreMap, false);
            EXPECT_FALSE(target.readFromStream(stream)) << c.name;
            EXPECT_EQ(target.kind(), MapKindExploreMap) << c.name;
            EXPECT_FALSE(target.partially()) << c.name;
            EXPECT_EQ(target.map().getMapDimension(), Eigen::Vector2i(3, 2)) << c.name;
        }
    }
}

TEST(MapStream, PointsFormIntoABitmapHandleIsRefused)
{
    Bytes bytes = pointsForm(0.05f, 1, 0);
    BufferStreamAdaptor stream(bytes);
    PointsMap target;
    static_cast<Map&>(target) = sampleBitmap();
    EXPECT_FALSE(target.readFromStream(stream));
    EXPECT_EQ(stream.tell(), 0u);
    EXPECT_EQ(target.getMapDimension(), Eigen::Vector2i(3, 2));
}

TEST(MapStream, PackageKeepsAPackageWithoutMapReadable)
{
    // A package naming only an area has an empty map handle: reading gives it a bitmap one.
    Bytes bytes = packageForm(0, 10, bitmapForm(0.05f, 2, 2, {9, 9, 9, 9}));
    BufferStreamAdaptor stream(bytes);
    MapPackage package(MapTypeBitmapMap, MapKindExploreMap);
    ASSERT_TRUE(package.readFromStream(stream));
    EXPECT_TRUE(package.hasMap());
    EXPECT_EQ(package.kind(), MapKindSweepMap);
    EXPECT_EQ(package.map().getMapData(), Bytes(4, 9));
}
