#include <kova/robot_platforms/objects/map_package.h>

#include <kova/system/io/i_stream_io.h>

namespace kova { namespace robot_platforms { namespace detail { namespace objects {

using features::location_provider::MapKindExploreMap;
using features::location_provider::MapKindSweepMap;
using features::location_provider::MapTypeBitmapMap;

MapPackage::MapPackage()
    : type_(MapTypeBitmapMap)
    , kind_(MapKindExploreMap)
    , hasMap_(false)
    , partially_(false)
{
}

MapPackage::MapPackage(MapType type, const core::Rectangle& area, MapKind kind)
    : type_(type)
    , kind_(kind)
    , area_(area)
    , hasMap_(false)
    , partially_(false)
{
}

MapPackage::MapPackage(MapType type, MapKind kind)
    : type_(type)
    , kind_(kind)
    , hasMap_(false)
    , partially_(false)
{
}

MapPackage::MapPackage(const Map& map, MapType type, MapKind kind, bool partially)
    : map_(map)
    , type_(type)
    , kind_(kind)
    , hasMap_(true)
    , partially_(partially)
{
}

MapPackage::~MapPackage() = default;

bool MapPackage::writeToStream(system::io::IStream& stream)
{
    stream << hasMap_ << partially_ << static_cast<std::int32_t>(type_)
           << static_cast<std::int32_t>(kind_);
    return map_.writeToStream(stream);
}

bool MapPackage::readFromStream(system::io::IStream& stream)
{
    try {
        bool hasMap, partially;
        std::int32_t type, kind;
        stream >> hasMap >> partially >> type >> kind;
        if (type != MapTypeBitmapMap)
            return false;
        if (kind != MapKindExploreMap && kind != MapKindSweepMap)
            return false;
        // The map reader changes nothing when it fails.
        if (!map_.readFromStream(stream))
            return false;
        hasMap_ = hasMap;
        partially_ = partially;
        type_ = MapTypeBitmapMap;
        kind_ = static_cast<MapKind>(kind);
        return true;
    } catch (...) {
        return false;
    }
}

}}}} // namespace kova::robot_platforms::detail::objects
