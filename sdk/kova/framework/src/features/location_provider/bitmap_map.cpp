#include <kova/features/location_provider/bitmap_map.h>

#include <boost/make_shared.hpp>

#include <cassert>

namespace kova { namespace features { namespace location_provider {

BitmapMap::BitmapMap() = default;

BitmapMap::BitmapMap(const boost::shared_ptr<detail::BitmapMapImpl>& impl)
    : Map(impl)
{
}

BitmapMap BitmapMap::create()
{
    return BitmapMap(boost::make_shared<detail::BitmapMapImpl>());
}

BitmapMap BitmapMap::fromMap(const Map& map)
{
    return BitmapMap(boost::dynamic_pointer_cast<detail::BitmapMapImpl>(map.impl()));
}

void BitmapMap::clear() const
{
    bitmapImpl().clear();
}

std::vector<std::uint8_t>& BitmapMap::getMapData() const
{
    return bitmapImpl().getMapData();
}

void BitmapMap::setMapData(float originX, float originY, int dimensionX, int dimensionY,
    float resolution, const std::vector<std::uint8_t>& data, std::int64_t timestamp) const
{
    bitmapImpl().setMapData(originX, originY, dimensionX, dimensionY, resolution, data, timestamp);
}

detail::BitmapMapImpl& BitmapMap::bitmapImpl() const
{
    detail::BitmapMapImpl* impl = dynamic_cast<detail::BitmapMapImpl*>(impl_.get());
    assert(impl && "BitmapMap needs a bitmap implementation");
    return *impl;
}

}}} // namespace kova::features::location_provider
