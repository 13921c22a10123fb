#pragma once

// JSON forms of the map package, the sparse grid map and the eyeshot map with pose.

#include <kova/json/map_converters.h>
#include <kova/robot_platforms/objects/detail/sparse_grid_map_2d.h>
#include <kova/robot_platforms/objects/eyeshot_map_with_pose.h>
#include <kova/robot_platforms/objects/map_package.h>

namespace kova { namespace json {

// {"type","kind","partially"} plus "map" when the package holds a map, else "area" when
// the area is not empty. The reader builds the package from "map" when present (with
// "partially"), else from "area" when present, else from type and kind alone.
template <>
struct JsonConverter<robot_platforms::detail::objects::MapPackage>
{
    static Json::Value toJson(const robot_platforms::detail::objects::MapPackage& package);
    static robot_platforms::detail::objects::MapPackage fromJson(const Json::Value& value);
};

// {"tiles": [{"x","y","tile": byte block}], "resolution"}. The reader refuses a
// resolution that is not finite or not above the float epsilon (std::invalid_argument);
// a "tiles" that is not an array gives no tiles.
template <>
struct JsonConverter<robot_platforms::objects::detail::SparseGridMap2D>
{
    static Json::Value toJson(const robot_platforms::objects::detail::SparseGridMap2D& map);
    static robot_platforms::objects::detail::SparseGridMap2D fromJson(const Json::Value& value);
};

// {"eyeshot_map": bitmap form, "map_robot_pose": pose form}.
template <>
struct JsonConverter<robot_platforms::detail::objects::EyeshotMapWithPose>
{
    static Json::Value toJson(const robot_platforms::detail::objects::EyeshotMapWithPose& record);
    static robot_platforms::detail::objects::EyeshotMapWithPose fromJson(const Json::Value& value);
};

}} // namespace kova::json
