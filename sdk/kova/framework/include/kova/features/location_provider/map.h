#pragma once

#include <kova/core/rectangle.h>
#include <kova/features/location_provider/detail/map_impl.h>
#include <kova/features/location_provider/map_type.h>
#include <kova/system/io/i_serializable.h>
#include <kova/system/object_handle.h>

#include <boost/shared_ptr.hpp>
#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace kova { namespace features { namespace location_provider {

// Handle of a map of any type. Copies share the implementation; the forwarders need a
// handle that holds one.
//
// Stream form (little-endian): origin x, origin y (float), dimension x, dimension y
// (int32), resolution (float, used for both axes), cell count (uint32) and the cells.
class Map : public system::ObjectHandle<Map, detail::MapImpl>, public virtual system::io::ISerializable
{
public:
    Map();
    explicit Map(const boost::shared_ptr<detail::MapImpl>& impl);
    Map(const Map& other);
    Map& operator=(const Map& other);
    virtual ~Map();

    // The reference getters refer into the shared implementation; on a temporary handle
    // they return a copy, so that the result outlives the handle.
    core::Rectangle& getMapArea() const&;
    core::Rectangle getMapArea() &&;
    Eigen::Vector2f& getMapOrigin() const&;
    Eigen::Vector2f getMapOrigin() &&;
    Eigen::Vector2i& getMapDimension() const&;
    Eigen::Vector2i getMapDimension() &&;
    Eigen::Vector2f& getMapResolution() const&;
    Eigen::Vector2f getMapResolution() &&;
    std::int64_t getMapTimestamp() const;
    std::vector<std::uint8_t>& getMapData() const&;
    std::vector<std::uint8_t> getMapData() &&;
    MapType getMapType() const;

    // Writes the stream form; false for an empty handle or a failed write.
    bool writeToStream(system::io::IStream& stream) override;
    // Reads the stream form; an empty handle first gets a new bitmap implementation.
    // False for a short or inconsistent form (negative dimensions, a cell count other
    // than their product, a resolution that is not finite and positive for a map with
    // cells), which leaves the implementation as it was.
    bool readFromStream(system::io::IStream& stream) override;
};

}}} // namespace kova::features::location_provider
