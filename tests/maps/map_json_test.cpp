#include <kova/json/map_converters.h>
#include <kova/robot_platforms/objects/map_record_converters.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace kova::features::location_provider;
using kova::json::fromJson;
using kova::json::toJson;
using kova::robot_platforms::detail::objects::EyeshotMapWithPose;
using kova::robot_platforms::detail::objects::MapPackage;
using kova::robot_platforms::objects::detail::SparseGridMap2D;

namespace {

typedef std::vector<std::uint8_t> Bytes;

BitmapMap sampleBitmap()
{
    BitmapMap map = BitmapMap::create();
    map.setMapData(-1.25f, 3.5f, 3, 2, 0.05f, {0, 127, 255, 255, 0, 1}, 99);
    return map;
}

Json::Value pointJson(double x, double y)
{
    Json::Value point;
    point["id"] = 4u;
    point["location"]["x"] = x;
    point["location"]["y"] = y;
    point["circular_error_probability"] = 0.25;
    point["tags"].append("dock");
    return point;
}

Json::Value bitmapJson(int width, int height, float resolution, const Bytes& cells)
{
    Json::Value value;
    value["dimension_x"] = width;
    value["dimension_y"] = height;
    value["resolution"] = resolution;
    value["map_data"] = toJson<Bytes>(cells);
    return value;
}

} // namespace

TEST(MapJson, BitmapRoundTripDropsTheTimestamp)
{
    const Json::Value written = toJson<Map>(sampleBitmap());
    EXPECT_EQ(written["type"], 0);
    EXPECT_EQ(written["real_x"].asDouble(), -1.25);
    EXPECT_EQ(written["resolution"].asDouble(), static_cast<double>(0.05f));
    EXPECT_FALSE(written.isMember("timestamp"));

    const Map read = fromJson<Map>(written);
    ASSERT_EQ(read.getMapType(), MapTypeBitmapMap);
    EXPECT_EQ(read.getMapOrigin(), Eigen::Vector2f(-1.25f, 3.5f));
    EXPECT_EQ(read.getMapDimension(), Eigen::Vector2i(3, 2));
    EXPECT_EQ(read.getMapResolution(), Eigen::Vector2f(0.05f, 0.05f));
    EXPECT_EQ(read.getMapData(), sampleBitmap().getMapData());
    EXPECT_EQ(read.getMapTimestamp(), 0);
    EXPECT_EQ(toJson<Map>(read), written);
}

TEST(MapJson, TypeSelectsTheReader)
{
    Json::Value points;
    points["type"] = 1;
    points["timestamp"] = 17u;
    points["points"].append(pointJson(1, 2));
    points["points"].append(pointJson(-3, 4.5));
    const Map read = fromJson<Map>(points);
    ASSERT_EQ(read.getMapType(), MapTypePointsMap);
    const PointsMap view = PointsMap::fromMap(read);
    ASSERT_EQ(view.getPointCount(), 2u);
    EXPECT_EQ(read.getMapTimestamp(), 17);
    EXPECT_EQ(view.point(1).location, kova::core::Location(-3, 4.5, 0));
    EXPECT_EQ(view.point(1).tags, std::vector<std::string>{"dock"});
    // Written back without time stamp or resolution.
    Json::Value expected = points;
    expected.removeMember("timestamp");
    EXPECT_EQ(toJson<Map>(read), expected);

    // Any other type, or none, reads a bitmap map.
    for (const Json::Value& type : {Json::Value(2), Json::Value(0), Json::Value()}) {
        Json::Value bitmap = bitmapJson(1, 1, 0.05f, {5});
        bitmap["type"] = type;
        EXPECT_EQ(fromJson<Map>(bitmap).getMapType(), MapTypeBitmapMap);
    }
}

TEST(MapJson, PointsWithoutAnArrayGiveAnEmptyMap)
{
    for (const Json::Value& points : {Json::Value(), Json::Value(Json::objectValue), Json::Value(3)}) {
        Json::Value value;
        value["points"] = points;
        const PointsMap read = fromJson<PointsMap>(value);
        EXPECT_EQ(read.getPointCount(), 0u);
        EXPECT_EQ(read.getMapTimestamp(), 0);
    }
    Json::Value empty;
    empty["points"] = Json::arrayValue;
    EXPECT_EQ(toJson<PointsMap>(PointsMap::create(3)), empty);
}

TEST(MapJson, EmptyHandlesAreNull)
{
    EXPECT_TRUE(toJson<Map>(Map()).isNull());
    EXPECT_TRUE(toJson<BitmapMap>(BitmapMap()).isNull());
    EXPECT_TRUE(toJson<PointsMap>(PointsMap()).isNull());
}

TEST(MapJson, PackageFormsByContent)
{
    struct Case { const char* name; MapPackage package; std::vector<std::string> keys; };
    const Case cases[] = {
        {"map", MapPackage(sampleBitmap(), MapTypeBitmapMap, MapKindSweepMap, true),
            {"kind", "map", "partially", "type"}},
        {"empty area", MapPackage(MapTypeBitmapMap, kova::core::Rectangle(1, 1, 0, 0), MapKindExploreMap),
            {"kind", "partially", "type"}},
        {"area", MapPackage(MapTypePointsMap, kova::core::Rectangle(1, 1, 2, 0), MapKindPointsMap),
            {"area", "kind", "partially", "type"}},
        {"neither", MapPackage(MapTypeBitmapMap, MapKindExploreMap), {"kind", "partially", "type"}},
    };
    for (const Case& c : cases) {
        const Json::Value written = toJson<MapPackage>(c.package);
        EXPECT_EQ(written.getMemberNames(), c.keys) << c.name;
        EXPECT_EQ(written["type"], static_cast<int>(c.package.type())) << c.name;
        EXPECT_EQ(written["kind"], static_cast<int>(c.package.kind())) << c.name;
        EXPECT_EQ(written["partially"], c.package.partially()) << c.name;

        const MapPackage read = fromJson<MapPackage>(written);
        EXPECT_EQ(read.hasMap(), c.package.hasMap()) << c.name;
        EXPECT_EQ(read.partially(), c.package.partially()) << c.name;
        EXPECT_EQ(read.type(), c.package.type()) << c.name;
        EXPECT_EQ(read.kind(), c.package.kind()) << c.name;
        EXPECT_EQ(toJson<MapPackage>(read), written) << c.name;
    }
}

TEST(MapJson, PackageTypeAndKindPassAnyNumber)
{
    // Enumerations travel as plain integers, without a range check.
    for (int number : {7, 100, -1, 2147483647}) {
        Json::Value value;
        value["type"] = number;
        value["kind"] = number;
        value["partially"] = false;
        const MapPackage read = fromJson<MapPackage>(value);
        EXPECT_EQ(static_cast<int>(read.type()), number);
        EXPECT_EQ(static_cast<int>(read.kind()), number);
        EXPECT_EQ(toJson<MapPackage>(read), value);
    }
}

TEST(MapJson, PackageReaderPrefersMapThenArea)
{
    Json::Value both;
    both["type"] = 0;
    both["kind"] = 10;
    both["partially"] = true;
    both["map"] = toJson<Map>(sampleBitmap());
    both["area"]["x"] = 5;
    const MapPackage fromBoth = fromJson<MapPackage>(both);
    EXPECT_TRUE(fromBoth.hasMap());
    EXPECT_TRUE(fromBoth.partially());
    EXPECT_EQ(fromBoth.area(), kova::core::Rectangle());

    both.removeMember("map");
    const MapPackage areaOnly = fromJson<MapPackage>(both);
    EXPECT_FALSE(areaOnly.hasMap());
    EXPECT_FALSE(areaOnly.partially());
    EXPECT_EQ(areaOnly.area().x(), 5.0f);

    // A package holding an empty map is written with "map" null, which cannot be read back.
    const Json::Value emptyMap = toJson<MapPackage>(MapPackage(Map(), MapTypeBitmapMap, MapKindExploreMap, false));
    ASSERT_TRUE(emptyMap.isMember("map"));
    EXPECT_TRUE(emptyMap["map"].isNull());
    EXPECT_THROW(fromJson<MapPackage>(emptyMap), std::invalid_argument);
}

TEST(MapJson, SparseGridTilesAndEyeshotRecord)
{
    SparseGridMap2D grid(0.1f);
    grid.setTile(2, -3, Bytes(10, 7));
    const SparseGridMap2D read = fromJson<SparseGridMap2D>(toJson<SparseGridMap2D>(grid));
    EXPECT_EQ(read.resolution(), 0.1f);
    EXPECT_EQ(read.tiles(), grid.tiles());

    Json::Value longTile;
    longTile["resolution"] = 0.05;
    longTile["tiles"][0]["x"] = 1;
    longTile["tiles"][0]["y"] = 1;
    longTile["tiles"][0]["tile"] = toJson<Bytes>(Bytes(2000, 3));
    EXPECT_EQ(fromJson<SparseGridMap2D>(longTile).tiles().at(Eigen::Vector2i(1, 1)), Bytes(1024, 3));
    longTile["tiles"] = Json::objectValue;
    EXPECT_TRUE(fromJson<SparseGridMap2D>(longTile).tiles().empty());

    EyeshotMapWithPose eyeshot;
    eyeshot.eyeshotMap = sampleBitmap();
    eyeshot.mapRobotPose = kova::core::Pose(kova::core::Location(1, 2, 3), kova::core::Rotation(0.5, 0, 0));
    const EyeshotMapWithPose back = fromJson<EyeshotMapWithPose>(toJson<EyeshotMapWithPose>(eyeshot));
    EXPECT_EQ(back.eyeshotMap.getMapData(), eyeshot.eyeshotMap.getMapData());
    EXPECT_EQ(back.mapRobotPose, eyeshot.mapRobotPose);
}

TEST(MapJson, MalformedInputFailsWithoutAllocating)
{
    Json::Value noTile;
    noTile["resolution"] = 0.05;
    noTile["tiles"][0]["x"] = 1;

    struct Case { const char* name; std::function<void()> read; };
    const Case cases[] = {
        {"bitmap without map_data", [] { Json::Value v; v["dimension_x"] = 1; fromJson<BitmapMap>(v); }},
        {"map_data not base64", [] { Json::Value v = bitmapJson(1, 1, 0.05f, {1}); v["map_data"] = "@@@"; fromJson<Map>(v); }},
        {"dimensions above the cells", [] { fromJson<Map>(bitmapJson(3, 3, 0.05f, {1, 2})); }},
        {"negative dimensions", [] { fromJson<Map>(bitmapJson(-1, -1, 0.05f, {1})); }},
        {"zero resolution", [] { fromJson<Map>(bitmapJson(1, 1, 0.0f, {1})); }},
        {"negative resolution", [] { fromJson<Map>(bitmapJson(1, 1, -1.0f, {1})); }},
        {"sparse grid of zero resolution", [] { fromJson<SparseGridMap2D>(Json::Value()); }},
        {"sparse tile without bytes", [&] { fromJson<SparseGridMap2D>(noTile); }},
        {"eyeshot without map", [] { fromJson<EyeshotMapWithPose>(Json::Value(Json::objectValue)); }},
    };
    for (const Case& c : cases)
        EXPECT_THROW(c.read(), std::invalid_argument) << c.name;
}
