#pragma once

#include <kova/core/rectangle.h>
#include <kova/features/location_provider/map_type.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/noncopyable.hpp>
#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace kova { namespace features { namespace location_provider { namespace detail {

// Implementation behind a map handle. The getters return references so that readers
// can fill an implementation in place.
class MapImpl : public boost::enable_shared_from_this<MapImpl>, private boost::noncopyable
{
public:
    virtual ~MapImpl();

    virtual core::Rectangle& getMapArea() = 0;
    virtual Eigen::Vector2f& getMapOrigin() = 0;
    // Size in cells.
    virtual Eigen::Vector2i& getMapDimension() = 0;
    // Cell size.
    virtual Eigen::Vector2f& getMapResolution() = 0;
    virtual std::int64_t getMapTimestamp() = 0;
    // One byte per cell, row by row in y.
    virtual std::vector<std::uint8_t>& getMapData() = 0;
    virtual void clear() = 0;
    virtual MapType getMapType() = 0;
};

}}}} // namespace kova::features::location_provider::detail
