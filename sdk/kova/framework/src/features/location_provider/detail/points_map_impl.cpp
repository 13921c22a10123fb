#include <kova/features/location_provider/detail/points_map_impl.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace kova { namespace features { namespace location_provider { namespace detail {

namespace {

// The derived grid of a set of points, before its cells are filled.
struct GridLayout
{
    double xMin, yMin, xMax, yMax;
    double rx, ry;
    std::int64_t dimensionX, dimensionY;
};

// Cells along one axis: the integer part of (span + resolution / 2) / resolution,
// clamped at 0.
double cellCount(double span, double resolution)
{
    const double cells = std::trunc((span + resolution / 2) / resolution);
    return cells > 0 ? cells : 0;
}

// The bounds of the grid, without its size; throws std::invalid_argument when they cannot
// be derived.
GridLayout boundGrid(const std::vector<PointPDF>& points, const Eigen::Vector2f& resolution)
{
    GridLayout g;
    g.rx = resolution.x();
    g.ry = resolution.y();
    if (!std::isfinite(g.rx) || !std::isfinite(g.ry) || g.rx <= 0 || g.ry <= 0)
        throw std::invalid_argument("points map resolution must be finite and positive");

    const PointPDF& first = points.front();
    const double e0 = first.circular_error_probability;
    g.xMin = first.location.x() - e0;
    g.xMax = first.location.x() + e0;
    g.yMin = first.location.y() - e0;
    g.yMax = first.location.y() + e0;
    for (const PointPDF& p : points) {
        const double e = p.circular_error_probability;
        // std::min and std::max pass over NaN, so every point is checked, not only the bounds.
        if (!std::isfinite(p.location.x()) || !std::isfinite(p.location.y()) || !std::isfinite(e))
            throw std::invalid_argument("points map coordinates must be finite");
        g.xMin = std::min(g.xMin, p.location.x() - e);
        g.xMax = std::max(g.xMax, p.location.x() + e);
        g.yMin = std::min(g.yMin, p.location.y() - e);
        g.yMax = std::max(g.yMax, p.location.y() + e);
    }
    g.xMin -= g.rx;
    g.xMax += g.rx;
    g.yMin -= g.ry;
    g.yMax += g.ry;
    if (!std::isfinite(g.xMin) || !std::isfinite(g.xMax) || !std::isfinite(g.yMin)
        || !std::isfinite(g.yMax))
        throw std::invalid_argument("points map coordinates must be finite");
    return g;
}

// The whole grid; throws std::length_error, naming its size, for more cells than one map
// can hold (INT_MAX).
GridLayout layoutGrid(const std::vector<PointPDF>& points, const Eigen::Vector2f& resolution)
{
    GridLayout g = boundGrid(points, resolution);
    const double cellsX = cellCount(g.xMax - g.xMin, g.rx);
    const double cellsY = cellCount(g.yMax - g.yMin, g.ry);
    if (!(cellsX * cellsY <= std::numeric_limits<int>::max())) {
        char text[128];
        std::snprintf(text, sizeof(text), "points map grid too large: %.0f x %.0f cells", cellsX, cellsY);
        throw std::length_error(text);
    }
    g.dimensionX = static_cast<std::int64_t>(cellsX);
    g.dimensionY = static_cast<std::int64_t>(cellsY);
    return g;
}

// Index of the cell holding `low` along one axis, clamped at 0.
std::int64_t firstCell(double low, double min, double resolution)
{
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::trunc((low - min) / resolution)));
}

} // namespace

PointsMapImpl::PointsMapImpl(std::int64_t timestamp)
    : boundsValid_(false)
    , origin_(Eigen::Vector2f::Zero())
    , dimension_(Eigen::Vector2i::Zero())
    , resolution_(0.05f, 0.05f)
    , timestamp_(timestamp)
{
}

Eigen::Vector2f& PointsMapImpl::getMapOrigin()
{
    recomputeBounds();
    return origin_;
}

Eigen::Vector2i& PointsMapImpl::getMapDimension()
{
    recomputeBounds();
    return dimension_;
}

std::vector<std::uint8_t>& PointsMapImpl::getMapData()
{
    recomputeBounds();
    return data_;
}

void PointsMapImpl::clear()
{
    points_.clear();
    data_.clear();
    area_.width() = 0;
    area_.height() = 0;
    dimension_.setZero();
    timestamp_ = 0;
    boundsValid_ = false;
}

void PointsMapImpl::resize(std::size_t count)
{
    points_.resize(count);
    boundsValid_ = false;
}

PointPDF& PointsMapImpl::point(std::size_t index)
{
    assert(index < points_.size());
    boundsValid_ = false;
    return points_[index];
}

const PointPDF& PointsMapImpl::point(std::size_t index) const
{
    assert(index < points_.size());
    return points_[index];
}

void PointsMapImpl::checkGrid() const
{
    if (!points_.empty())
        boundGrid(points_, resolution_);
}

void PointsMapImpl::swap(PointsMapImpl& other)
{
    points_.swap(other.points_);
    std::swap(boundsValid_, other.boundsValid_);
    std::swap(origin_, other.origin_);
    std::swap(dimension_, other.dimension_);
    std::swap(resolution_, other.resolution_);
    std::swap(area_, other.area_);
    std::swap(timestamp_, other.timestamp_);
    data_.swap(other.data_);
}

void PointsMapImpl::recomputeBounds()
{
    if (boundsValid_ || points_.empty())
        return;
    const GridLayout g = layoutGrid(points_, resolution_);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(g.dimensionX * g.dimensionY), 0);

    for (const PointPDF& p : points_) {
        const double x = p.location.x();
        const double y = p.location.y();
        const double e = p.circular_error_probability;
        // No cell centre lies within a negative error, and such a point's cell range
        // would reach far outside the grid.
        if (e < 0)
            continue;
        // Both ends inclusive: the cell holding x + e may have its centre within e.
        const std::int64_t iEnd = std::min(g.dimensionX - 1,
            static_cast<std::int64_t>(std::trunc((x + e - g.xMin) / g.rx)));
        const std::int64_t jEnd = std::min(g.dimensionY - 1,
            static_cast<std::int64_t>(std::trunc((y + e - g.yMin) / g.ry)));
        for (std::int64_t j = firstCell(y - e, g.yMin, g.ry); j <= jEnd; ++j) {
            for (std::int64_t i = firstCell(x - e, g.xMin, g.rx); i <= iEnd; ++i) {
                const core::Location centre(
                    g.xMin + (i + 0.5) * g.rx, g.yMin + (j + 0.5) * g.ry, 0);
                if (centre.distanceTo(p.location) <= e)
                    data[static_cast<std::size_t>(j * g.dimensionX + i)] = 255;
            }
        }
    }

    area_ = core::Rectangle(static_cast<float>(g.xMin), static_cast<float>(g.yMin),
        static_cast<float>(g.xMax - g.xMin), static_cast<float>(g.yMax - g.yMin));
    origin_ = Eigen::Vector2f(area_.x(), area_.y());
    dimension_ = Eigen::Vector2i(static_cast<int>(g.dimensionX), static_cast<int>(g.dimensionY));
    data_.swap(data);
    boundsValid_ = true;
}

}}}} // namespace kova::features::location_provider::detail
