#include <kova/json/map_converters.h>

#include <kova/json/location_provider_converters.h>

#include <stdexcept>

namespace kova { namespace json {

using features::location_provider::BitmapMap;
using features::location_provider::Map;
using features::location_provider::MapTypeBitmapMap;
using features::location_provider::MapTypePointsMap;
using features::location_provider::PointPDF;
using features::location_provider::PointsMap;
namespace detail = features::location_provider::detail;

Json::Value JsonConverter<Map>::toJson(const Map& map)
{
    if (!map)
        return Json::Value();
    Json::Value result;
    switch (map.getMapType()) {
    case MapTypeBitmapMap:
        result = kova::json::toJson<BitmapMap>(BitmapMap::fromMap(map));
        break;
    case MapTypePointsMap:
        result = kova::json::toJson<PointsMap>(PointsMap::fromMap(map));
        break;
    default:
        return Json::Value();
    }
    result["type"] = static_cast<int>(map.getMapType());
    return result;
}

Map JsonConverter<Map>::fromJson(const Json::Value& value)
{
    const Json::Value& type = member(value, "type");
    if (!type.isNull() && readInt(type) == MapTypePointsMap)
        return kova::json::fromJson<PointsMap>(value);
    return kova::json::fromJson<BitmapMap>(value);
}

Json::Value JsonConverter<BitmapMap>::toJson(const BitmapMap& map)
{
    if (!map)
        return Json::Value();
    const Eigen::Vector2f& origin = map.getMapOrigin();
    const Eigen::Vector2i& dimension = map.getMapDimension();
    Json::Value result;
    result["real_x"] = writeFloat(origin.x());
    result["real_y"] = writeFloat(origin.y());
    result["dimension_x"] = dimension.x();
    result["dimension_y"] = dimension.y();
    result["resolution"] = writeFloat(map.getMapResolution().x());
    result["map_data"] = kova::json::toJson<std::vector<std::uint8_t>>(map.getMapData());
    return result;
}

BitmapMap JsonConverter<BitmapMap>::fromJson(const Json::Value& value)
{
    const float realX = readFloat(member(value, "real_x"));
    const float realY = readFloat(member(value, "real_y"));
    const int dimensionX = readInt(member(value, "dimension_x"));
    const int dimensionY = readInt(member(value, "dimension_y"));
    const float resolution = readFloat(member(value, "resolution"));
    std::vector<std::uint8_t> cells = readMember<std::vector<std::uint8_t>>(value, "map_data");
    const std::int64_t timestamp = readTimestamp(member(value, "timestamp"));
    if (!detail::BitmapMapImpl::isConsistentGrid(dimensionX, dimensionY, resolution, cells.size()))
        throw std::invalid_argument("map dimension or resolution does not fit its map_data");

    BitmapMap map = BitmapMap::create();
    map.setMapData(realX, realY, dimensionX, dimensionY, resolution, std::vector<std::uint8_t>(), timestamp);
    map.getMapData().swap(cells); // the cells are large: moved in, not copied
    return map;
}

Json::Value JsonConverter<PointsMap>::toJson(const PointsMap& map)
{
    // Read through the const implementation: writing leaves the derived grid valid.
    const detail::PointsMapImpl* impl = dynamic_cast<const detail::PointsMapImpl*>(map.impl().get());
    if (!impl)
        return Json::Value();
    Json::Value points(Json::arrayValue);
    for (std::size_t i = 0; i < impl->getPointCount(); ++i)
        points.append(kova::json::toJson<PointPDF>(impl->point(i)));
    Json::Value result;
    result["points"] = points;
    return result;
}

PointsMap JsonConverter<PointsMap>::fromJson(const Json::Value& value)
{
    PointsMap map = PointsMap::create(readTimestamp(member(value, "timestamp")));
    const Json::Value& points = member(value, "points");
    if (points.isArray()) {
        map.resize(points.size());
        for (Json::ArrayIndex i = 0; i < points.size(); ++i)
            map.point(i) = kova::json::fromJson<PointPDF>(points[i]);
    }
    static_cast<const detail::PointsMapImpl&>(*map.impl()).checkGrid();
    return map;
}

}} // namespace kova::json
