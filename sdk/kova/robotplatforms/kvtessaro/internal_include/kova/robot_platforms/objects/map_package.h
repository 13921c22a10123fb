#pragma once

#include <kova/core/rectangle.h>
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/map_kind.h>
#include <kova/features/location_provider/map_type.h>
#include <kova/system/io/i_serializable.h>

namespace kova { namespace robot_platforms { namespace detail { namespace objects {

// What a map is stored or fetched with: the map (or only the area asked for), its type
// and kind, and whether the map covers only part of the area.
//
// Stream form: hasMap (1 byte), partially (1 byte), type and kind (int32), then the map's
// own stream form; the area is not written.
class MapPackage : public virtual system::io::ISerializable
{
public:
    typedef features::location_provider::Map Map;
    typedef features::location_provider::MapType MapType;
    typedef features::location_provider::MapKind MapKind;

    // An empty map, a zero area, bitmap type, explore kind, no flags.
    MapPackage();
    // Names an area, without a map.
    MapPackage(MapType type, const core::Rectangle& area, MapKind kind);
    // Neither map nor area.
    MapPackage(MapType type, MapKind kind);
    // Carries `map` (sharing its implementation).
    MapPackage(const Map& map, MapType type, MapKind kind, bool partially);
    virtual ~MapPackage();

    const Map& map() const { return map_; }
    Map& map() { return map_; }
    MapType type() const { return type_; }
    MapType& type() { return type_; }
    MapKind kind() const { return kind_; }
    MapKind& kind() { return kind_; }
    const core::Rectangle& area() const { return area_; }
    core::Rectangle& area() { return area_; }
    bool hasMap() const { return hasMap_; }
    bool& hasMap() { return hasMap_; }
    bool partially() const { return partially_; }
    bool& partially() { return partially_; }

    // The map writer's result (false without a map); errors of the stream while writing
    // the four leading fields pass to the caller.
    bool writeToStream(system::io::IStream& stream) override;
    // False for a short stream, a type other than bitmap, a kind other than explore or
    // sweep, or a map the map reader refuses; the package then stays as it was.
    bool readFromStream(system::io::IStream& stream) override;

private:
    Map map_;
    MapType type_;
    MapKind kind_;
    core::Rectangle area_;
    bool hasMap_;
    bool partially_;
};

}}}} // namespace kova::robot_platforms::detail::objects
