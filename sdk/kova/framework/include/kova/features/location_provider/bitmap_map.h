#pragma once

#include <kova/features/location_provider/detail/bitmap_map_impl.h>
#include <kova/features/location_provider/map.h>

namespace kova { namespace features { namespace location_provider {

// Handle of a grid map; its stream form is the Map form. The operations of its own
// need a handle holding a bitmap implementation.
class BitmapMap : public Map
{
public:
    BitmapMap();
    explicit BitmapMap(const boost::shared_ptr<detail::BitmapMapImpl>& impl);

    // A handle on a new empty bitmap implementation.
    static BitmapMap create();
    // A handle sharing the implementation of `map` when it is a bitmap one, else empty.
    static BitmapMap fromMap(const Map& map);

    void clear() const;
    // A copy of the cells on a temporary handle, as Map's getters.
    std::vector<std::uint8_t>& getMapData() const&;
    std::vector<std::uint8_t> getMapData() &&;
    // Stores origin, dimension, the one resolution for both axes, a copy of the cells
    // and the timestamp; the area spans dimension times resolution from the origin.
    void setMapData(float originX, float originY, int dimensionX, int dimensionY,
        float resolution, const std::vector<std::uint8_t>& data, std::int64_t timestamp) const;

private:
    detail::BitmapMapImpl& bitmapImpl(const char* operation) const;
};

}}} // namespace kova::features::location_provider
