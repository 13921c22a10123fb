#include <kova/robot_platforms/objects/detail/sparse_grid_map_2d.h>
#include <kova/robot_platforms/objects/grid_map_layer.h>
#include <kova/robot_platforms/objects/layered_map.h>
#include <kova/robot_platforms/objects/line_map_layer.h>
#include <kova/robot_platforms/objects/points_map_layer.h>
#include <kova/robot_platforms/objects/pose_map_layer.h>
#include <kova/robot_platforms/objects/unknown_map_layer.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

using namespace kova::robot_platforms::objects;

TEST(MapLayer, SettersRecordMetadataAndClearEmptiesIt)
{
    PoseMapLayer layer;
    layer.setName("virtual_walls");
    layer.setUsage("explore");
    layer.setType(PoseMapLayer::kMediaType);
    layer.poses()["home_dock"].name = "home_dock";
    EXPECT_EQ(layer.metadata().at("name"), "virtual_walls");
    EXPECT_EQ(layer.metadata().at("usage"), "explore");
    EXPECT_EQ(layer.metadata().at("type"), "vnd.quorvik.map-layer/vnd.pose-map+binary");
    EXPECT_EQ(layer.getName(), "virtual_walls");

    // Entries set directly are not copied back into the members.
    layer.metadata()["name"] = "other";
    EXPECT_EQ(layer.getName(), "virtual_walls");

    layer.clear();
    EXPECT_TRUE(layer.metadata().empty());
    EXPECT_TRUE(layer.getName().empty());
    EXPECT_TRUE(layer.getUsage().empty());
    EXPECT_TRUE(layer.getType().empty());
    EXPECT_TRUE(layer.poses().empty());
}

TEST(MapLayer, GridSettersDescribeValuesAsText)
{
    GridMapLayer layer;
    EXPECT_EQ(layer.getDimension(), Eigen::Vector2i(0, 0));
    EXPECT_EQ(layer.getResolution(), Eigen::Vector2f(0, 0));

    layer.setOrigin(kova::core::Location(1.5, 0.1, 7));
    layer.setDimension(Eigen::Vector2i(640, -3));
    layer.setResolution(Eigen::Vector2f(0.05f, 0.05f));
    layer.mapData().assign(4, 1);
    const MapLayer::Metadata expected = {
        {"origin_x", "1.5"}, {"origin_y", "0.10000000000000001"},
        {"dimension_width", "640"}, {"dimension_height", "-3"},
        {"resolution_x", "0.0500000007"}, {"resolution_y", "0.0500000007"}};
    EXPECT_EQ(layer.metadata(), expected);

    layer.clear();
    EXPECT_EQ(layer.getOrigin(), kova::core::Location());
    EXPECT_EQ(layer.getDimension(), Eigen::Vector2i(0, 0));
    EXPECT_EQ(layer.getResolution(), Eigen::Vector2f(0, 0));
    EXPECT_TRUE(layer.mapData().empty());
    EXPECT_TRUE(layer.metadata().empty());
}

TEST(MapLayer, EveryKindClearsItsPayload)
{
    LineMapLayer lines;
    lines.lines()["7"].name = "7";
    PointsMapLayer points;
    points.points().resize(3);
    UnknownMapLayer unknown;
    unknown.data().assign(5, 0);
    const std::vector<MapLayer*> layers = {&lines, &points, &unknown};
    for (MapLayer* layer : layers)
        layer->clear();
    EXPECT_TRUE(lines.lines().empty());
    EXPECT_TRUE(points.points().empty());
    EXPECT_TRUE(unknown.data().empty());
}

TEST(LayeredMap, CopiesShareTheLayers)
{
    boost::shared_ptr<GridMapLayer> grid = boost::make_shared<GridMapLayer>();
    grid->setUsage("explore");
    const LayeredMap original({{"k", "v"}}, {grid});
    LayeredMap copy(original);
    ASSERT_EQ(copy.maps().size(), 1u);
    EXPECT_EQ(copy.metadata().at("k"), "v");
    copy.maps()[0]->clear();
    EXPECT_TRUE(original.maps()[0]->getUsage().empty());
}

TEST(SparseGridMap2D, TilesHoldExactly1024Bytes)
{
    detail::SparseGridMap2D map(0.05f);
    map.setTile(1, -2, std::vector<std::uint8_t>(10, 7));
    map.setTile(3, 4, std::vector<std::uint8_t>(2000, 9));
    map.setTile(5, 5, {});

    const std::vector<std::uint8_t>& shortTile = map.tiles().at(Eigen::Vector2i(1, -2));
    ASSERT_EQ(shortTile.size(), 1024u);
    EXPECT_EQ(std::vector<std::uint8_t>(shortTile.begin(), shortTile.begin() + 10),
        std::vector<std::uint8_t>(10, 7));
    EXPECT_EQ(std::count(shortTile.begin(), shortTile.end(), 0), 1014);
    EXPECT_EQ(map.tiles().at(Eigen::Vector2i(3, 4)), std::vector<std::uint8_t>(1024, 9));
    EXPECT_EQ(map.tiles().at(Eigen::Vector2i(5, 5)), std::vector<std::uint8_t>(1024, 0));
    EXPECT_EQ(map.tiles().size(), 3u);
}
