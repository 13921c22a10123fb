#include <kova/robot_platforms/detail/tessaro_location_provider_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::core::Location;
using kova::core::Pose;
using kova::core::Rectangle;
using kova::features::location_provider::AuxLocalizationSource;
using kova::features::location_provider::AuxLocalizationStatus;
using kova::features::location_provider::Map;
using kova::features::location_provider::MapKind;
using kova::features::location_provider::MapType;
using kova::features::location_provider::PointPDF;

TessaroLocationProviderImpl::TessaroLocationProviderImpl(boost::shared_ptr<TessaroAsyncClient> client)
    : client_(client)
{
}

TessaroLocationProviderImpl::~TessaroLocationProviderImpl() = default;

bool TessaroLocationProviderImpl::getFirstFlag()
{
    return true;
}

bool TessaroLocationProviderImpl::getSecondFlag()
{
    return true;
}

std::vector<MapType> TessaroLocationProviderImpl::getAvailableMaps()
{
    return std::vector<MapType>(1, kova::features::location_provider::MapTypeBitmapMap);
}

Map TessaroLocationProviderImpl::getMap(MapType type, Rectangle area, MapKind kind)
{
    return requestFrom<Map>(client_, &TessaroAsyncClient::getMapData, type, area, kind);
}

bool TessaroLocationProviderImpl::setMap(const Map& map, MapType type, MapKind kind, bool partially)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::setMapData, map, type, kind, partially);
}

bool TessaroLocationProviderImpl::setMapAndPose(const Pose& pose, const Map& map, MapType type, MapKind kind,
                                                bool partially)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::setMapAndPose, pose, map, type, kind, partially);
}

Rectangle TessaroLocationProviderImpl::getKnownArea(MapType type, MapKind kind)
{
    return requestFrom<Rectangle>(client_, &TessaroAsyncClient::getKnownArea, type, kind);
}

bool TessaroLocationProviderImpl::clearMap(MapKind kind)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::clearMap, kind);
}

Location TessaroLocationProviderImpl::getLocation()
{
    return requestFrom<Location>(client_, &TessaroAsyncClient::getLocation);
}

Pose TessaroLocationProviderImpl::getPose()
{
    return requestFrom<Pose>(client_, &TessaroAsyncClient::getPose);
}

bool TessaroLocationProviderImpl::setPose(const Pose& pose)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::setPose, pose);
}

bool TessaroLocationProviderImpl::getMapLocalization()
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::getLocalization);
}

bool TessaroLocationProviderImpl::setMapLocalization(bool enable)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::setLocalization, enable);
}

bool TessaroLocationProviderImpl::getMapUpdate(MapKind kind)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::getUpdate, kind);
}

bool TessaroLocationProviderImpl::setMapUpdate(bool enable, MapKind kind)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::setUpdate, enable, kind);
}

int TessaroLocationProviderImpl::getLocalizationQuality()
{
    return requestFrom<int>(client_, &TessaroAsyncClient::getLocalizationQuality);
}

PointPDF TessaroLocationProviderImpl::getAuxLocation()
{
    return requestFrom<PointPDF>(client_, &TessaroAsyncClient::getAuxLocation);
}

Pose TessaroLocationProviderImpl::getHomePose()
{
    return requestFrom<Pose>(client_, &TessaroAsyncClient::getHomePose);
}

bool TessaroLocationProviderImpl::setHomePose(Pose pose)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::setHomePose, pose);
}

AuxLocalizationStatus TessaroLocationProviderImpl::getAuxLocalizationStatus(AuxLocalizationSource source)
{
    return requestFrom<AuxLocalizationStatus>(client_, &TessaroAsyncClient::getAuxLocalizationStatus, source);
}

}}} // namespace kova::robot_platforms::detail
