#include <kova/features/location_provider/bitmap_map.h>

#include <kova/system/detail/require_impl.h>

#include <boost/make_shared.hpp>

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
    bitmapImpl("clear").clear();
}

std::vector<std::uint8_t>& BitmapMap::getMapData() const&
{
    return bitmapImpl("getMapData").getMapData();
}

std::vector<std::uint8_t> BitmapMap::getMapData() &&
{
    return bitmapImpl("getMapData").getMapData();
}

void BitmapMap::setMapData(float originX, float originY, int dimensionX, int dimensionY,
    float resolution, const std::vector<std::uint8_t>& data, std::int64_t timestamp) const
{
    bitmapImpl("setMapData").setMapData(originX, originY, dimensionX, dimensionY, resolution, data, timestamp);
}

detail::BitmapMapImpl& BitmapMap::bitmapImpl(const char* operation) const
{
    return *system::detail::requireImpl<detail::BitmapMapImpl>(impl_, "BitmapMap", operation);
}

}}} // namespace kova::features::location_provider
