#pragma once

// JSON forms of maps. A map is written in the bitmap or points form by its type, with
// the member "type" added; it is read as a points map when "type" reads as 1, else as a
// bitmap map. Readers refuse grids they cannot store and points maps whose grid cannot
// be derived (std::invalid_argument); points far apart are read as they are.

#include <kova/features/location_provider/bitmap_map.h>
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/map_kind.h>
#include <kova/features/location_provider/map_type.h>
#include <kova/features/location_provider/points_map.h>
#include <kova/json/json_converter.h>

namespace kova { namespace json {

template <>
struct JsonConverter<features::location_provider::MapType>
    : IntEnumConverter<features::location_provider::MapType>
{
};

template <>
struct JsonConverter<features::location_provider::MapKind>
    : IntEnumConverter<features::location_provider::MapKind>
{
};

// The bitmap or points form plus "type"; an empty handle or an unknown type is null.
template <>
struct JsonConverter<features::location_provider::Map>
{
    static Json::Value toJson(const features::location_provider::Map& map);
    static features::location_provider::Map fromJson(const Json::Value& value);
};

// {"real_x","real_y","dimension_x","dimension_y","resolution","map_data": byte block};
// an empty handle is null. The reader also takes "timestamp" and needs "map_data".
template <>
struct JsonConverter<features::location_provider::BitmapMap>
{
    static Json::Value toJson(const features::location_provider::BitmapMap& map);
    static features::location_provider::BitmapMap fromJson(const Json::Value& value);
};

// {"points": [point forms]}; an empty handle is null. The reader also takes "timestamp";
// a "points" that is not an array gives no points.
template <>
struct JsonConverter<features::location_provider::PointsMap>
{
    static Json::Value toJson(const features::location_provider::PointsMap& map);
    static features::location_provider::PointsMap fromJson(const Json::Value& value);
};

}} // namespace kova::json
