#include <kova/robot_platforms/objects/map_record_converters.h>

#include <kova/json/core_value_converters.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kova { namespace json {

using features::location_provider::BitmapMap;
using features::location_provider::Map;
using features::location_provider::MapKind;
using features::location_provider::MapType;
using robot_platforms::detail::objects::EyeshotMapWithPose;
using robot_platforms::detail::objects::MapPackage;
using robot_platforms::objects::detail::SparseGridMap2D;

Json::Value JsonConverter<MapPackage>::toJson(const MapPackage& package)
{
    Json::Value result;
    result["type"] = kova::json::toJson<MapType>(package.type());
    result["kind"] = kova::json::toJson<MapKind>(package.kind());
    result["partially"] = package.partially();
    if (package.hasMap())
        result["map"] = kova::json::toJson<Map>(package.map());
    else if (!package.area().empty())
        result["area"] = kova::json::toJson<core::Rectangle>(package.area());
    return result;
}

MapPackage JsonConverter<MapPackage>::fromJson(const Json::Value& value)
{
    const MapType type = readMember<MapType>(value, "type");
    const MapKind kind = readMember<MapKind>(value, "kind");
    if (hasMember(value, "map"))
        return MapPackage(readMember<Map>(value, "map"), type, kind, readBool(member(value, "partially")));
    if (hasMember(value, "area"))
        return MapPackage(type, readMember<core::Rectangle>(value, "area"), kind);
    return MapPackage(type, kind);
}

Json::Value JsonConverter<SparseGridMap2D>::toJson(const SparseGridMap2D& map)
{
    Json::Value tiles(Json::arrayValue);
    for (const auto& entry : map.tiles()) {
        Json::Value tile;
        tile["x"] = entry.first.x();
        tile["y"] = entry.first.y();
        tile["tile"] = kova::json::toJson<std::vector<std::uint8_t>>(entry.second);
        tiles.append(tile);
    }
    Json::Value result;
    result["tiles"] = tiles;
    result["resolution"] = writeFloat(map.resolution());
    return result;
}

SparseGridMap2D JsonConverter<SparseGridMap2D>::fromJson(const Json::Value& value)
{
    const float resolution = readFloat(member(value, "resolution"));
    if (!std::isfinite(resolution) || !(std::numeric_limits<float>::epsilon() < resolution))
        throw std::invalid_argument("sparse grid map resolution must be finite and positive");
    SparseGridMap2D map(resolution);
    const Json::Value& tiles = member(value, "tiles");
    if (tiles.isArray()) {
        for (const Json::Value& tile : tiles) {
            const int x = readInt(member(tile, "x"));
            const int y = readInt(member(tile, "y"));
            map.setTile(x, y, readMember<std::vector<std::uint8_t>>(tile, "tile"));
        }
    }
    return map;
}

Json::Value JsonConverter<EyeshotMapWithPose>::toJson(const EyeshotMapWithPose& record)
{
    Json::Value result;
    result["eyeshot_map"] = kova::json::toJson<BitmapMap>(record.eyeshotMap);
    result["map_robot_pose"] = kova::json::toJson<core::Pose>(record.mapRobotPose);
    return result;
}

EyeshotMapWithPose JsonConverter<EyeshotMapWithPose>::fromJson(const Json::Value& value)
{
    EyeshotMapWithPose record;
    record.eyeshotMap = readMember<BitmapMap>(value, "eyeshot_map");
    record.mapRobotPose = readMember<core::Pose>(value, "map_robot_pose");
    return record;
}

}} // namespace kova::json
