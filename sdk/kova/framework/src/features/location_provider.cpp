#include <kova/features/location_provider.h>

#include <kova/system/detail/require_impl.h>

namespace kova { namespace features {

namespace {

boost::shared_ptr<detail::LocationProviderImpl> require(const boost::shared_ptr<core::detail::FeatureImpl>& impl,
                                                        const char* operation)
{
    return system::detail::requireImpl<detail::LocationProviderImpl>(impl, "LocationProvider", operation);
}

} // namespace

using location_provider::AuxLocalizationSource;
using location_provider::AuxLocalizationStatus;
using location_provider::Map;
using location_provider::MapKind;
using location_provider::MapType;
using location_provider::PointPDF;

LocationProvider::LocationProvider() = default;
LocationProvider::LocationProvider(const boost::shared_ptr<detail::LocationProviderImpl>& impl) : Feature(impl) {}
LocationProvider::LocationProvider(const LocationProvider& other) = default;
LocationProvider& LocationProvider::operator=(const LocationProvider& other) = default;
LocationProvider::~LocationProvider() = default;

std::vector<MapType> LocationProvider::getAvailableMaps() const
{
    return require(impl_, "getAvailableMaps")->getAvailableMaps();
}

Map LocationProvider::getMap(MapType type, core::Rectangle area, MapKind kind) const
{
    return require(impl_, "getMap")->getMap(type, area, kind);
}

bool LocationProvider::setMap(const Map& map, MapType type, MapKind kind, bool partially) const
{
    return require(impl_, "setMap")->setMap(map, type, kind, partially);
}

bool LocationProvider::setMapAndPose(const core::Pose& pose, const Map& map, MapType type, MapKind kind,
                                     bool partially) const
{
    return require(impl_, "setMapAndPose")->setMapAndPose(pose, map, type, kind, partially);
}

core::Rectangle LocationProvider::getKnownArea(MapType type, MapKind kind) const
{
    return require(impl_, "getKnownArea")->getKnownArea(type, kind);
}

bool LocationProvider::clearMap(MapKind kind) const
{
    return require(impl_, "clearMap")->clearMap(kind);
}

bool LocationProvider::clearMap() const
{
    return clearMap(location_provider::MapKindExploreMap);
}

core::Location LocationProvider::getLocation() const
{
    return require(impl_, "getLocation")->getLocation();
}

core::Pose LocationProvider::getPose() const
{
    return require(impl_, "getPose")->getPose();
}

bool LocationProvider::setPose(const core::Pose& pose) const
{
    return require(impl_, "setPose")->setPose(pose);
}

bool LocationProvider::getMapLocalization() const
{
    return require(impl_, "getMapLocalization")->getMapLocalization();
}

bool LocationProvider::setMapLocalization(bool enable) const
{
    return require(impl_, "setMapLocalization")->setMapLocalization(enable);
}

bool LocationProvider::getMapUpdate(MapKind kind) const
{
    return require(impl_, "getMapUpdate")->getMapUpdate(kind);
}

bool LocationProvider::setMapUpdate(bool enable, MapKind kind) const
{
    return require(impl_, "setMapUpdate")->setMapUpdate(enable, kind);
}

int LocationProvider::getLocalizationQuality() const
{
    return require(impl_, "getLocalizationQuality")->getLocalizationQuality();
}

PointPDF LocationProvider::getAuxLocation() const
{
    return require(impl_, "getAuxLocation")->getAuxLocation();
}

core::Pose LocationProvider::getHomePose() const
{
    return require(impl_, "getHomePose")->getHomePose();
}

bool LocationProvider::setHomePose(core::Pose pose) const
{
    return require(impl_, "setHomePose")->setHomePose(pose);
}

AuxLocalizationStatus LocationProvider::getAuxLocalizationStatus(AuxLocalizationSource source) const
{
    return require(impl_, "getAuxLocalizationStatus")->getAuxLocalizationStatus(source);
}

}} // namespace kova::features
