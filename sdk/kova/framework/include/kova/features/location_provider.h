#pragma once

#include <kova/core/feature.h>
#include <kova/features/location_provider/detail/location_provider_impl.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace kova { namespace features {

// Handle of the location provider feature; copies share the implementation. Every
// operation is one request to the robot; a false answer is the robot's, not an error.
class LocationProvider : public core::Feature
{
public:
    LocationProvider();
    explicit LocationProvider(const boost::shared_ptr<detail::LocationProviderImpl>& impl);
    LocationProvider(const LocationProvider& other);
    LocationProvider& operator=(const LocationProvider& other);
    ~LocationProvider();

    // The map types the robot offers.
    std::vector<location_provider::MapType> getAvailableMaps() const;
    // The map of `type` and `kind`; an empty area asks for the whole map.
    location_provider::Map getMap(location_provider::MapType type, core::Rectangle area,
                                  location_provider::MapKind kind) const;
    bool setMap(const location_provider::Map& map, location_provider::MapType type,
                location_provider::MapKind kind, bool partially) const;
    bool setMapAndPose(const core::Pose& pose, const location_provider::Map& map,
                       location_provider::MapType type, location_provider::MapKind kind, bool partially) const;
    core::Rectangle getKnownArea(location_provider::MapType type, location_provider::MapKind kind) const;
    bool clearMap(location_provider::MapKind kind) const;
    // Clears the explore map (kind 0).
    bool clearMap() const;
    core::Location getLocation() const;
    core::Pose getPose() const;
    bool setPose(const core::Pose& pose) const;
    bool getMapLocalization() const;
    bool setMapLocalization(bool enable) const;
    bool getMapUpdate(location_provider::MapKind kind) const;
    bool setMapUpdate(bool enable, location_provider::MapKind kind) const;
    int getLocalizationQuality() const;
    location_provider::PointPDF getAuxLocation() const;
    core::Pose getHomePose() const;
    bool setHomePose(core::Pose pose) const;
    location_provider::AuxLocalizationStatus getAuxLocalizationStatus(
        location_provider::AuxLocalizationSource source) const;
};

}} // namespace kova::features
