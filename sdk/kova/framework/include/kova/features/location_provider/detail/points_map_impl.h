#pragma once

#include <kova/features/location_provider/detail/map_impl.h>
#include <kova/features/location_provider/point_pdf.h>

#include <cstddef>
#include <vector>

namespace kova { namespace features { namespace location_provider { namespace detail {

// A list of points from which a grid is derived on demand: origin, dimension and cells
// are recomputed by their getters after the points changed; area, resolution and
// timestamp are returned as stored.
class PointsMapImpl : public MapImpl
{
public:
    explicit PointsMapImpl(std::int64_t timestamp);

    core::Rectangle& getMapArea() override { return area_; }
    Eigen::Vector2f& getMapOrigin() override;
    Eigen::Vector2i& getMapDimension() override;
    Eigen::Vector2f& getMapResolution() override { return resolution_; }
    std::int64_t getMapTimestamp() override { return timestamp_; }
    std::vector<std::uint8_t>& getMapData() override;
    MapType getMapType() override { return MapTypePointsMap; }

    // Empties points and cells, zeroes dimension, area size and timestamp; resolution
    // and the area's position stay.
    void clear() override;

    std::size_t getPointCount() const { return points_.size(); }
    // Resizing invalidates the derived grid.
    void resize(std::size_t count);
    // Precondition: index < getPointCount(). The caller may change the point, so the
    // derived grid is invalidated.
    PointPDF& point(std::size_t index);
    const PointPDF& point(std::size_t index) const;

    // Throws std::invalid_argument when the grid of the current points cannot be
    // derived (resolution not finite and positive, a coordinate or error not finite). The
    // getters that derive the grid throw the same, and std::length_error, naming the size,
    // for a grid of more cells than one map can hold (INT_MAX); the points stay valid.
    void checkGrid() const;

    // Exchanges the whole state with `other`.
    void swap(PointsMapImpl& other);

private:
    void recomputeBounds();

    std::vector<PointPDF> points_;
    bool boundsValid_;
    Eigen::Vector2f origin_;
    Eigen::Vector2i dimension_;
    Eigen::Vector2f resolution_;
    core::Rectangle area_;
    std::int64_t timestamp_;
    std::vector<std::uint8_t> data_;
};

}}}} // namespace kova::features::location_provider::detail
