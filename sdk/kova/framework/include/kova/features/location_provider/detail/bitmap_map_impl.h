#pragma once

#include <kova/features/location_provider/detail/map_impl.h>

#include <cstddef>

namespace kova { namespace features { namespace location_provider { namespace detail {

// A grid of cell bytes with origin, dimension and resolution.
class BitmapMapImpl : public MapImpl
{
public:
    BitmapMapImpl();

    core::Rectangle& getMapArea() override { return area_; }
    Eigen::Vector2f& getMapOrigin() override { return origin_; }
    Eigen::Vector2i& getMapDimension() override { return dimension_; }
    Eigen::Vector2f& getMapResolution() override { return resolution_; }
    std::int64_t getMapTimestamp() override { return timestamp_; }
    std::vector<std::uint8_t>& getMapData() override { return data_; }
    MapType getMapType() override { return MapTypeBitmapMap; }

    // Empties the cells and zeroes dimension, area size and timestamp; origin,
    // resolution and the area's position stay.
    void clear() override;

    // Stores the grid; the area spans dimension times resolution from the origin.
    void setMapData(float originX, float originY, int dimensionX, int dimensionY,
        float resolution, const std::vector<std::uint8_t>& data, std::int64_t timestamp);

    // True when a grid read from outside can be stored: dimensions not negative and
    // multiplying to `cellCount`, a finite resolution, positive unless there are no cells.
    static bool isConsistentGrid(int dimensionX, int dimensionY, float resolution,
        std::size_t cellCount);

private:
    Eigen::Vector2f origin_;
    Eigen::Vector2i dimension_;
    Eigen::Vector2f resolution_;
    core::Rectangle area_;
    std::int64_t timestamp_;
    std::vector<std::uint8_t> data_;
};

}}}} // namespace kova::features::location_provider::detail
