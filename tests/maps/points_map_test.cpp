#include <kova/features/location_provider/points_map.h>
#include <kova/json/map_converters.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <limits>
#include <stdexcept>

using namespace kova::features::location_provider;

namespace {

PointsMap mapOf(const std::vector<std::array<double, 3>>& points)
{
    PointsMap map = PointsMap::create(5);
    map.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        map.point(i).location = kova::core::Location(points[i][0], points[i][1], 0);
        map.point(i).circular_error_probability = static_cast<float>(points[i][2]);
    }
    return map;
}

// The cells set to 255, as "i,j" texts.
std::set<std::string> setCells(const PointsMap& map)
{
    std::set<std::string> cells;
    const std::vector<std::uint8_t>& data = map.getMapData();
    const int width = map.getMapDimension().x();
    for (std::size_t k = 0; k < data.size(); ++k) {
        if (data[k] == 255)
            cells.insert(std::to_string(k % width) + "," + std::to_string(k / width));
        else
            EXPECT_EQ(data[k], 0);
    }
    return cells;
}

// Every cell whose centre lies within the point's error, found by brute force.
std::set<std::string> cellsWithin(const PointsMap& map, double x, double y, double e)
{
    std::set<std::string> cells;
    const double rx = map.getMapResolution().x();
    const double ry = map.getMapResolution().y();
    const Eigen::Vector2i dimension = map.getMapDimension();
    const kova::core::Rectangle area = map.getMapArea();
    for (int j = 0; j < dimension.y(); ++j) {
        for (int i = 0; i < dimension.x(); ++i) {
            const double cx = area.x() + (i + 0.5) * rx - x;
            const double cy = area.y() + (j + 0.5) * ry - y;
            if (std::sqrt(cx * cx + cy * cy) <= e)
                cells.insert(std::to_string(i) + "," + std::to_string(j));
        }
    }
    return cells;
}

} // namespace

TEST(PointsMap, OnePointGivesTheSixBySixGrid)
{
    const PointsMap map = mapOf({{1.0, 1.0, 0.1}});
    EXPECT_EQ(map.getMapDimension(), Eigen::Vector2i(6, 6));
    const kova::core::Rectangle& area = map.getMapArea();
    EXPECT_FLOAT_EQ(area.x(), 0.85f);
    EXPECT_FLOAT_EQ(area.y(), 0.85f);
    EXPECT_FLOAT_EQ(area.x() + area.width(), 1.15f);
    EXPECT_FLOAT_EQ(area.y() + area.height(), 1.15f);
    EXPECT_EQ(map.getMapOrigin(), Eigen::Vector2f(area.x(), area.y()));
    ASSERT_EQ(map.getMapData().size(), 36u);
    // The inner 4 x 4 cells without their corners (whose centres lie 0.106 away).
    const std::set<std::string> expected = {"2,1", "3,1", "1,2", "2,2", "3,2", "4,2",
        "1,3", "2,3", "3,3", "4,3", "2,4", "3,4"};
    EXPECT_EQ(setCells(map), expected);
}

TEST(PointsMap, EveryCellWithinTheErrorIsSet)
{
    // Errors that are not whole multiples of the resolution reach into the cell holding
    // x + e; its centre can lie within e.
    const std::vector<std::array<double, 3>> cases = {
        {1.0, 1.0, 0.12}, {1.02, 0.97, 0.1}, {-3.3, 2.21, 0.37}, {0.0, 0.0, 0.049}};
    for (const auto& point : cases) {
        const PointsMap map = mapOf({point});
        EXPECT_EQ(setCells(map), cellsWithin(map, point[0], point[1], static_cast<float>(point[2])))
            << point[0] << " " << point[1] << " " << point[2];
    }
}

TEST(PointsMap, NegativeErrorsSetNoCell)
{
    const std::set<std::string> alone = setCells(mapOf({{1.0, 1.0, 0.1}}));
    for (double e : {-0.3, -1e25}) {
        const PointsMap map = mapOf({{1.0, 1.0, 0.1}, {1.0, 1.0, e}});
        EXPECT_EQ(map.getMapDimension(), Eigen::Vector2i(6, 6)) << e;
        EXPECT_EQ(setCells(map), alone) << e;
    }
}

TEST(PointsMap, PointAccessInvalidatesOnlyTheDerivedGetters)
{
    PointsMap map = mapOf({{1.0, 1.0, 0.1}});
    ASSERT_EQ(map.getMapDimension(), Eigen::Vector2i(6, 6));
    const kova::core::Rectangle before = map.getMapArea();

    map.point(0).location = kova::core::Location(5.0, 5.0, 0);
    EXPECT_EQ(map.getMapArea(), before); // the area alone is not recomputed
    map.getMapData();
    EXPECT_FLOAT_EQ(map.getMapArea().x(), 4.85f);
}

TEST(PointsMap, ResizeAloneInvalidatesTheGrid)
{
    PointsMap map = mapOf({{1.0, 1.0, 0.1}, {2.0, 1.0, 0.1}});
    ASSERT_EQ(map.getMapDimension(), Eigen::Vector2i(26, 6));
    map.resize(1);
    EXPECT_EQ(map.getMapDimension(), Eigen::Vector2i(6, 6));
}

TEST(PointsMap, EmptyMapKeepsItsGridAndClearResets)
{
    PointsMap map = PointsMap::create(9);
    EXPECT_EQ(map.getMapType(), MapTypePointsMap);
    EXPECT_EQ(map.getMapDimension(), Eigen::Vector2i(0, 0));
    EXPECT_TRUE(map.getMapData().empty());
    EXPECT_EQ(map.getMapResolution(), Eigen::Vector2f(0.05f, 0.05f));
    EXPECT_EQ(map.getMapTimestamp(), 9);

    map = mapOf({{1.0, 1.0, 0.1}});
    ASSERT_EQ(map.getMapData().size(), 36u);
    map.clear();
    EXPECT_EQ(map.getPointCount(), 0u);
    EXPECT_EQ(map.getMapDimension(), Eigen::Vector2i(0, 0));
    EXPECT_TRUE(map.getMapData().empty());
    EXPECT_EQ(map.getMapTimestamp(), 0);
    EXPECT_FLOAT_EQ(map.getMapArea().x(), 0.85f);
    EXPECT_EQ(map.getMapArea().width(), 0.0f);
}

TEST(PointsMap, UnderivableGridsThrowInsteadOfAllocating)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { const char* name; std::vector<std::array<double, 3>> points; float resolution; };
    const Case cases[] = {
        {"zero resolution", {{1.0, 0.0, 0.1}}, 0.0f},
        {"negative resolution", {{1.0, 0.0, 0.1}}, -0.05f},
        {"nan resolution", {{1.0, 0.0, 0.1}}, std::numeric_limits<float>::quiet_NaN()},
        {"infinite coordinate", {{std::numeric_limits<double>::infinity(), 0.0, 0.1}}, 0.05f},
        {"grid beyond INT_MAX cells", {{1.0, 0.0, 2000.0}}, 0.05f},
        {"tiny resolution", {{1.0, 0.0, 0.1}}, 1e-30f},
        // The bounds pass over NaN: a later NaN point must not reach the cell scan.
        {"nan x after a valid point", {{1.0, 0.0, 0.1}, {nan, 0.0, 0.1}}, 0.05f},
        {"nan y after a valid point", {{1.0, 0.0, 0.1}, {1.0, nan, 0.1}}, 0.05f},
        {"nan error after a valid point", {{1.0, 0.0, 0.1}, {1.0, 0.0, nan}}, 0.05f},
    };
    for (const Case& c : cases) {
        PointsMap map = mapOf(c.points);
        map.getMapResolution() = Eigen::Vector2f(c.resolution, c.resolution);
        EXPECT_ANY_THROW(map.getMapData()) << c.name;
        // The bitmap form of the map needs its grid: refused, nothing written.
        std::vector<std::uint8_t> bytes;
        kova::system::serialization::BufferStreamAdaptor stream(bytes);
        EXPECT_FALSE(Map(map).writeToStream(stream)) << c.name;
        EXPECT_TRUE(bytes.empty()) << c.name;
    }
}

// Points far apart are a valid map whose grid one map cannot hold: they read and round-trip
// through both forms, and only the grid's getters refuse, naming its size.
TEST(PointsMap, FarApartPointsReadAndRoundTripWhileTheGridIsRefused)
{
    PointsMap original = mapOf({{0.0, 0.0, 0.1}, {3300.0, 3300.0, 0.1}});
    original.point(1).id = 7;
    original.point(1).tags = {"dock"};

    std::vector<std::uint8_t> bytes;
    kova::system::serialization::BufferStreamAdaptor out(bytes);
    ASSERT_TRUE(original.writeToStream(out));
    PointsMap fromStream;
    kova::system::serialization::BufferStreamAdaptor in(bytes);
    ASSERT_TRUE(fromStream.readFromStream(in));
    const PointsMap fromJson =
        kova::json::fromJson<PointsMap>(kova::json::toJson<PointsMap>(original));

    for (const PointsMap* read : std::vector<const PointsMap*>{&fromStream, &fromJson}) {
        ASSERT_EQ(read->getPointCount(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(read->point(i).id, original.point(i).id);
            EXPECT_EQ(read->point(i).location, original.point(i).location);
            EXPECT_EQ(read->point(i).circular_error_probability, original.point(i).circular_error_probability);
            EXPECT_EQ(read->point(i).tags, original.point(i).tags);
        }
        const std::function<void()> gridCalls[] = {
            [&] { read->getMapOrigin(); }, [&] { read->getMapDimension(); }, [&] { read->getMapData(); }};
        for (const std::function<void()>& call : gridCalls) {
            try {
                call();
                ADD_FAILURE() << "the grid was derived";
            } catch (const std::length_error& e) {
                EXPECT_EQ(std::string(e.what()), "points map grid too large: 66006 x 66006 cells");
            }
        }
    }
}
