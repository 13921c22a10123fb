// Getters called on a temporary handle, the handle being the last owner of its
// implementation: the result must outlive the handle (AddressSanitizer reports a
// reference into the freed implementation), and on a kept handle the same getters
// still refer into the shared implementation.
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/features/location_provider/points_map.h>
#include <kova/features/motion_planner/path.h>
#include <kova/features/system_resource/laser_scan.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lp = kova::features::location_provider;
using kova::core::LaserPoint;
using kova::core::Location;
using kova::core::Pose;
using kova::features::motion_planner::Path;
using kova::features::system_resource::LaserScan;

namespace {

const std::vector<std::uint8_t> kCells = {1, 2, 3, 4, 5, 6};

LaserScan scanOf()
{
    LaserScan scan({LaserPoint(1.5f, 0.25f, true), LaserPoint(2.0f, 0.5f, false)});
    scan.setPose(Pose(Location(3, 4, 0)));
    return scan;
}

Path pathOf() { return Path({Location(1, 2, 0), Location(3, 4, 0)}); }

lp::BitmapMap bitmapOf()
{
    lp::BitmapMap map = lp::BitmapMap::create();
    map.setMapData(-1.0f, 2.0f, 3, 2, 0.5f, kCells, 7);
    return map;
}

lp::Map mapOf() { return bitmapOf(); }

lp::PointsMap pointsOf()
{
    lp::PointsMap map = lp::PointsMap::create(9);
    map.resize(1);
    map.point(0).id = 42;
    map.point(0).tags = {std::string(64, 't')};
    return map;
}

struct Case {
    const char* getter;
    std::function<void()> check;
};

} // namespace

TEST(TemporaryHandleTest, EveryReferenceGetterOnATemporaryReturnsWhatOutlivesIt)
{
    const Case cases[] = {
        {"LaserScan::getLaserPoints", [] {
             const std::vector<LaserPoint>& points = scanOf().getLaserPoints();
             ASSERT_EQ(2u, points.size());
             EXPECT_EQ(LaserPoint(1.5f, 0.25f, true), points[0]);
         }},
        {"LaserScan::getLaserPoints in a range-for", [] {
             float sum = 0;
             for (auto& p : scanOf().getLaserPoints())
                 sum += p.distance();
             EXPECT_EQ(3.5f, sum);
         }},
        {"LaserScan::getPose", [] {
             const Pose& pose = scanOf().getPose();
             EXPECT_EQ(3.0, pose.x());
         }},
        {"Path::getPoints", [] {
             const std::vector<Location>& points = pathOf().getPoints();
             ASSERT_EQ(2u, points.size());
             EXPECT_EQ(4.0, points[1].y());
         }},
        {"Map::getMapArea", [] {
             const kova::core::Rectangle& area = mapOf().getMapArea();
             EXPECT_EQ(kova::core::Rectangle(-1.0f, 2.0f, 1.5f, 1.0f), area);
         }},
        {"Map::getMapOrigin", [] {
             const Eigen::Vector2f& origin = mapOf().getMapOrigin();
             EXPECT_EQ(Eigen::Vector2f(-1.0f, 2.0f), origin);
         }},
        {"Map::getMapDimension", [] {
             const Eigen::Vector2i& dimension = mapOf().getMapDimension();
             EXPECT_EQ(Eigen::Vector2i(3, 2), dimension);
         }},
        {"Map::getMapResolution", [] {
             const Eigen::Vector2f& resolution = mapOf().getMapResolution();
             EXPECT_EQ(Eigen::Vector2f(0.5f, 0.5f), resolution);
         }},
        {"Map::getMapData", [] {
             const std::vector<std::uint8_t>& cells = mapOf().getMapData();
             EXPECT_EQ(kCells, cells);
         }},
        {"BitmapMap::getMapData", [] {
             const std::vector<std::uint8_t>& cells = bitmapOf().getMapData();
             EXPECT_EQ(kCells, cells);
         }},
        {"PointsMap::point", [] {
             const lp::PointPDF& point = pointsOf().point(0);
             EXPECT_EQ(42u, point.id);
             EXPECT_EQ(std::vector<std::string>{std::string(64, 't')}, point.tags);
         }},
        {"ObjectHandle::impl", [] {
             const boost::shared_ptr<kova::features::system_resource::detail::LaserScanImpl>& impl =
                 scanOf().impl();
             ASSERT_TRUE(impl);
             EXPECT_EQ(2u, impl->getLaserPoints().size());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getter);
        c.check();
    }
}

TEST(TemporaryHandleTest, OnAKeptHandleTheGettersReferToTheSharedImplementation)
{
    const lp::BitmapMap map = bitmapOf();
    const lp::Map copy = map;
    map.getMapData()[0] = 9;
    copy.getMapOrigin().x() = 5.0f;
    EXPECT_EQ(9, copy.getMapData()[0]);
    EXPECT_EQ(5.0f, map.getMapOrigin().x());

    const LaserScan scan = scanOf();
    const LaserScan scanCopy = scan;
    scan.getLaserPoints().pop_back();
    EXPECT_EQ(1u, scanCopy.getLaserPoints().size());

    const Path path = pathOf();
    Path(path).getPoints().clear(); // a temporary's copy: the shared points stay
    EXPECT_EQ(2u, path.getPoints().size());

    lp::PointsMap points = pointsOf();
    const lp::PointsMap pointsCopy = points;
    points.point(0).id = 7;
    EXPECT_EQ(7u, pointsCopy.point(0).id);
}
