#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include <kova/json/core_value_converters.h>
#include <kova/json/location_provider_converters.h>
#include <kova/robot_platforms/objects/map_record_converters.h>

// The operations of maps and localization: one request each, with the arguments in the
// body whatever the method.

namespace kova { namespace robot_platforms { namespace detail {

using namespace features::location_provider;

void TessaroHttpsClient::getMapData(const MapType& type, const core::Rectangle& area, const MapKind& kind,
        Completion<Map> completion)
{
    sendRequest<Map>("GET", "locationprovider/map", json::toJson(MapPackage(type, area, kind)), completion);
}

void TessaroHttpsClient::setMapData(const Map& map, const MapType& type, const MapKind& kind, bool partially,
        Completion<bool> completion)
{
    sendRequest("POST", "locationprovider/map", MapPackage(map, type, kind, partially), completion);
}

void TessaroHttpsClient::setMapAndPose(const core::Pose& pose, const Map& map, const MapType& type,
        const MapKind& kind, bool partially, Completion<bool> completion)
{
    Json::Value body;
    body[0] = json::toJson(MapPackage(map, type, kind, partially));
    body[1] = json::toJson(pose);
    sendRequest<bool>("POST", "locationprovider/mapandpose", body, completion);
}

void TessaroHttpsClient::getKnownArea(const MapType& type, const MapKind& kind, Completion<core::Rectangle> completion)
{
    sendRequest<core::Rectangle>("GET", "locationprovider/knownarea", json::toJson(MapPackage(type, kind)), completion);
}

void TessaroHttpsClient::clearMap(const MapKind& kind, Completion<bool> completion)
{
    sendRequest<bool>("DELETE", "locationprovider/map", json::toJson(kind), completion);
}

void TessaroHttpsClient::getLocation(Completion<core::Location> completion)
{
    sendRequest<core::Location>("GET", "locationprovider/location", Json::Value(), completion);
}

void TessaroHttpsClient::getPose(Completion<core::Pose> completion)
{
    sendRequest<core::Pose>("GET", "locationprovider/pose", Json::Value(), completion);
}

void TessaroHttpsClient::setPose(const core::Pose& pose, Completion<bool> completion)
{
    sendRequest<bool>("POST", "locationprovider/pose", json::toJson(pose), completion);
}

void TessaroHttpsClient::getLocalization(Completion<bool> completion)
{
    sendRequest<bool>("GET", "locationprovider/maplocalization", Json::Value(), completion);
}

void TessaroHttpsClient::setLocalization(bool value, Completion<bool> completion)
{
    sendRequest<bool>("PUT", "locationprovider/maplocalization", Json::Value(value), completion);
}

void TessaroHttpsClient::getUpdate(MapKind kind, Completion<bool> completion)
{
    sendRequest<bool>("GET", "locationprovider/mapupdate", json::toJson(kind), completion);
}

void TessaroHttpsClient::setUpdate(bool value, MapKind kind, Completion<bool> completion)
{
    Json::Value body;
    body["kind"] = json::toJson(kind);
    body["value"] = value;
    sendRequest<bool>("PUT", "locationprovider/mapupdate", body, completion);
}

void TessaroHttpsClient::getLocalizationQuality(Completion<int> completion)
{
    sendRequest<int>("GET", "locationprovider/localizationquality", Json::Value(), completion);
}

void TessaroHttpsClient::getAuxLocation(Completion<PointPDF> completion)
{
    sendRequest<PointPDF>("GET", "locationprovider/auxlocation", Json::Value(), completion);
}

void TessaroHttpsClient::getHomePose(Completion<core::Pose> completion)
{
    sendRequest<core::Pose>("GET", "locationprovider/homepose", Json::Value(), completion);
}

void TessaroHttpsClient::setHomePose(core::Pose pose, Completion<bool> completion)
{
    sendRequest<bool>("PUT", "locationprovider/sethomepose", json::toJson(pose), completion);
}

void TessaroHttpsClient::getAuxLocalizationStatus(AuxLocalizationSource source,
        Completion<AuxLocalizationStatus> completion)
{
    Json::Value body;
    body["source"] = json::toJson(source);
    sendRequest<AuxLocalizationStatus>("GET", "locationprovider/aux_localization_status", body, completion);
}

}}} // namespace kova::robot_platforms::detail
