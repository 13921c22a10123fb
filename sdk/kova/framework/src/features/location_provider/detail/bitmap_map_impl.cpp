#include <kova/features/location_provider/detail/bitmap_map_impl.h>

#include <cmath>

namespace kova { namespace features { namespace location_provider { namespace detail {

BitmapMapImpl::BitmapMapImpl()
    : origin_(Eigen::Vector2f::Zero())
    , dimension_(Eigen::Vector2i::Zero())
    , resolution_(Eigen::Vector2f::Zero())
    , timestamp_(0)
{
}

void BitmapMapImpl::clear()
{
    area_.width() = 0;
    area_.height() = 0;
    dimension_.setZero();
    timestamp_ = 0;
    data_.clear();
}

void BitmapMapImpl::setMapData(float originX, float originY, int dimensionX, int dimensionY,
    float resolution, const std::vector<std::uint8_t>& data, std::int64_t timestamp)
{
    origin_ = Eigen::Vector2f(originX, originY);
    dimension_ = Eigen::Vector2i(dimensionX, dimensionY);
    resolution_ = Eigen::Vector2f(resolution, resolution);
    area_ = core::Rectangle(originX, originY, dimensionX * resolution, dimensionY * resolution);
    data_ = data;
    timestamp_ = timestamp;
}

bool BitmapMapImpl::isConsistentGrid(int dimensionX, int dimensionY, float resolution,
    std::size_t cellCount)
{
    if (dimensionX < 0 || dimensionY < 0)
        return false;
    if (static_cast<std::uint64_t>(dimensionX) * static_cast<std::uint64_t>(dimensionY) != cellCount)
        return false;
    if (!std::isfinite(resolution) || resolution < 0)
        return false;
    return cellCount == 0 || resolution > 0;
}

}}}} // namespace kova::features::location_provider::detail
