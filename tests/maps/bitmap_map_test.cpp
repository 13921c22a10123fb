#include <kova/features/location_provider/bitmap_map.h>
#include <kova/features/location_provider/points_map.h>

#include <gtest/gtest.h>

using namespace kova::features::location_provider;

TEST(BitmapMap, SetMapDataStoresGridAndArea)
{
    BitmapMap map = BitmapMap::create();
    const std::vector<std::uint8_t> cells = {1, 2, 3, 4, 5, 6};
    map.setMapData(1.5f, -2.0f, 3, 2, 0.5f, cells, 77);

    EXPECT_EQ(map.getMapType(), MapTypeBitmapMap);
    EXPECT_EQ(map.getMapOrigin(), Eigen::Vector2f(1.5f, -2.0f));
    EXPECT_EQ(map.getMapDimension(), Eigen::Vector2i(3, 2));
    EXPECT_EQ(map.getMapResolution(), Eigen::Vector2f(0.5f, 0.5f));
    EXPECT_EQ(map.getMapArea(), kova::core::Rectangle(1.5f, -2.0f, 1.5f, 1.0f));
    EXPECT_EQ(map.getMapData(), cells);
    EXPECT_EQ(map.getMapTimestamp(), 77);

    map.clear();
    EXPECT_EQ(map.getMapDimension(), Eigen::Vector2i(0, 0));
    EXPECT_TRUE(map.getMapData().empty());
    EXPECT_EQ(map.getMapTimestamp(), 0);
    // Origin, resolution and the area's position stay.
    EXPECT_EQ(map.getMapOrigin(), Eigen::Vector2f(1.5f, -2.0f));
    EXPECT_EQ(map.getMapResolution(), Eigen::Vector2f(0.5f, 0.5f));
    EXPECT_EQ(map.getMapArea(), kova::core::Rectangle(1.5f, -2.0f, 0, 0));
}

TEST(BitmapMap, FromMapSharesOnlyItsOwnKind)
{
    BitmapMap bitmap = BitmapMap::create();
    const Map asMap = bitmap;
    const BitmapMap back = BitmapMap::fromMap(asMap);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.impl(), bitmap.impl());

    EXPECT_FALSE(BitmapMap::fromMap(PointsMap::create(1)));
    EXPECT_FALSE(PointsMap::fromMap(bitmap));
    EXPECT_FALSE(BitmapMap::fromMap(Map()));
}
