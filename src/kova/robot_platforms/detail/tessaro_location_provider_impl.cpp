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
using kova::system::util::CompletionOf;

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
    return requestAndWait<Map>([client = client_, type, area, kind](CompletionOf<Map> done) {
        client->getMapData(type, area, kind, done);
    });
}

bool TessaroLocationProviderImpl::setMap(const Map& map, MapType type, MapKind kind, bool partially)
{
    return requestAndWait<bool>([client = client_, map, type, kind, partially](CompletionOf<bool> done) {
        client->setMapData(map, type, kind, partially, done);
    });
}

bool TessaroLocationProviderImpl::setMapAndPose(const Pose& pose, const Map& map, MapType type, MapKind kind,
                                                bool partially)
{
    return requestAndWait<bool>([client = client_, pose, map, type, kind, partially](CompletionOf<bool> done) {
        client->setMapAndPose(pose, map, type, kind, partially, done);
    });
}

Rectangle TessaroLocationProviderImpl::getKnownArea(MapType type, MapKind kind)
{
    return requestAndWait<Rectangle>([client = client_, type, kind](CompletionOf<Rectangle> done) {
        client->getKnownArea(type, kind, done);
    });
}

bool TessaroLocationProviderImpl::clearMap(MapKind kind)
{
    return requestAndWait<bool>([client = client_, kind](CompletionOf<bool> done) { client->clearMap(kind, done); });
}

Location TessaroLocationProviderImpl::getLocation()
{
    return requestAndWait<Location>([client = client_](CompletionOf<Location> done) { client->getLocation(done); });
}

Pose TessaroLocationProviderImpl::getPose()
{
    return requestAndWait<Pose>([client = client_](CompletionOf<Pose> done) { client->getPose(done); });
}

bool TessaroLocationProviderImpl::setPose(const Pose& pose)
{
    return requestAndWait<bool>([client = client_, pose](CompletionOf<bool> done) { client->setPose(pose, done); });
}

bool TessaroLocationProviderImpl::getMapLocalization()
{
    return requestAndWait<bool>([client = client_](CompletionOf<bool> done) { client->getLocalization(done); });
}

bool TessaroLocationProviderImpl::setMapLocalization(bool enable)
{
    return requestAndWait<bool>([client = client_, enable](CompletionOf<bool> done) {
        client->setLocalization(enable, done);
    });
}

bool TessaroLocationProviderImpl::getMapUpdate(MapKind kind)
{
    return requestAndWait<bool>([client = client_, kind](CompletionOf<bool> done) { client->getUpdate(kind, done); });
}

bool TessaroLocationProviderImpl::setMapUpdate(bool enable, MapKind kind)
{
    return requestAndWait<bool>([client = client_, enable, kind](CompletionOf<bool> done) {
        client->setUpdate(enable, kind, done);
    });
}

int TessaroLocationProviderImpl::getLocalizationQuality()
{
    return requestAndWait<int>([client = client_](CompletionOf<int> done) { client->getLocalizationQuality(done); });
}

PointPDF TessaroLocationProviderImpl::getAuxLocation()
{
    return requestAndWait<PointPDF>([client = client_](CompletionOf<PointPDF> done) { client->getAuxLocation(done); });
}

Pose TessaroLocationProviderImpl::getHomePose()
{
    return requestAndWait<Pose>([client = client_](CompletionOf<Pose> done) { client->getHomePose(done); });
}

bool TessaroLocationProviderImpl::setHomePose(Pose pose)
{
    return requestAndWait<bool>([client = client_, pose](CompletionOf<bool> done) { client->setHomePose(pose, done); });
}

AuxLocalizationStatus TessaroLocationProviderImpl::getAuxLocalizationStatus(AuxLocalizationSource source)
{
    return requestAndWait<AuxLocalizationStatus>([client = client_, source](CompletionOf<AuxLocalizationStatus> done) {
        client->getAuxLocalizationStatus(source, done);
    });
}

}}} // namespace kova::robot_platforms::detail
