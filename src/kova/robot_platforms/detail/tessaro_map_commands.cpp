/*
 * Builds the controller commands for maps, poses and localization: each encoder pairs a fixed
 * command name with its arguments as JSON, and sends nothing itself. Arguments take one of four
 * shapes: none, a bare converted value, an object with named keys, or an array. Map commands put
 * their arguments in a MapPackage, whose constructor is chosen by what the command has to carry.
 * The encoders share no state, so they can be called in any order.
 */
#include <kova/robot_platforms/detail/tessaro_tcp_commands.h>

#include <kova/json/core_value_converters.h>
#include <kova/json/location_provider_converters.h>
#include <kova/robot_platforms/objects/map_record_converters.h>

namespace kova { namespace robot_platforms { namespace detail {

using namespace features::location_provider;
using objects::MapPackage;

namespace {

// {"value": value}: the switch of a setter.
Json::Value switchArgs(bool value)
{
    // A default Json::Value is null and becomes an object at the first access by a string key.
    Json::Value args;
    args["value"] = value;
    return args;
}

} // namespace

TessaroTcpCommand encodeGetMapData(const MapType& type, const core::Rectangle& area, const MapKind& kind)
{
    return TessaroTcpCommand("getmapdata", json::toJson(MapPackage(type, area, kind)));
}

// Unlike the package of getmapdata, this one carries the map itself and the partially flag, and no
// separate area.
TessaroTcpCommand encodeSetMapData(const Map& map, const MapType& type, const MapKind& kind, bool partially)
{
    return TessaroTcpCommand("setmapdata", json::toJson(MapPackage(map, type, kind, partially)));
}

// A two-element array: the package holding the map, then the pose.
TessaroTcpCommand encodeSetMapAndPose(const core::Pose& pose, const Map& map, const MapType& type,
        const MapKind& kind, bool partially)
{
    Json::Value args;
    // The index turns the null value into an array. Position is all that tells the two elements
    // apart, and it is the reverse of the parameter order: the map is 0, the pose 1.
    args[0] = json::toJson(MapPackage(map, type, kind, partially));
    args[1] = json::toJson(pose);
    return TessaroTcpCommand("setmapandpose", std::move(args));
}

TessaroTcpCommand encodeGetKnownArea(const MapType& type, const MapKind& kind)
{
    return TessaroTcpCommand("getknownarea", json::toJson(MapPackage(type, kind)));
}

// The kind is the whole argument here, not a "kind" member as in getupdate and setupdate.
TessaroTcpCommand encodeClearMap(const MapKind& kind)
{
    return TessaroTcpCommand("clearmap", json::toJson(kind));
}

TessaroTcpCommand encodeGetLocation()
{
    return TessaroTcpCommand("getlocation");
}

TessaroTcpCommand encodeGetPose()
{
    return TessaroTcpCommand("getpose");
}

TessaroTcpCommand encodeSetPose(const core::Pose& pose)
{
    return TessaroTcpCommand("setpose", json::toJson(pose));
}

TessaroTcpCommand encodeGetLocalization()
{
    return TessaroTcpCommand("getlocalization");
}

TessaroTcpCommand encodeSetLocalization(bool value)
{
    return TessaroTcpCommand("setlocalization", switchArgs(value));
}

TessaroTcpCommand encodeGetUpdate(MapKind kind)
{
    Json::Value args;
    args["kind"] = json::toJson(kind);
    return TessaroTcpCommand("getupdate", args);
}

TessaroTcpCommand encodeSetUpdate(bool value, MapKind kind)
{
    // Starts from the object of the switch and adds a member, so true gives {"value": true,
    // "kind": ...}, with the same "kind" key that getupdate uses.
    Json::Value args = switchArgs(value);
    args["kind"] = json::toJson(kind);
    return TessaroTcpCommand("setupdate", args);
}

TessaroTcpCommand encodeGetLocalizationQuality()
{
    return TessaroTcpCommand("getlocalizationquality");
}

TessaroTcpCommand encodeGetAuxLocation()
{
    return TessaroTcpCommand("getauxlocation");
}

TessaroTcpCommand encodeGetHomePose()
{
    return TessaroTcpCommand("gethomepose");
}

// The pose is sent bare, in the same form as for setpose; only the command name tells them apart.
TessaroTcpCommand encodeSetHomePose(core::Pose pose)
{
    return TessaroTcpCommand("sethomepose", json::toJson(pose));
}

TessaroTcpCommand encodeGetAuxLocalizationStatus(AuxLocalizationSource source)
{
    Json::Value args;
    args["source"] = json::toJson(source);
    return TessaroTcpCommand("getauxlocalizationstatus", args);
}

}}} // namespace kova::robot_platforms::detail
