#pragma once

#include <kova/core/detail/feature_impl.h>
#include <kova/core/location.h>
#include <kova/core/pose.h>
#include <kova/core/rectangle.h>
#include <kova/features/location_provider/aux_localization_source.h>
#include <kova/features/location_provider/aux_localization_status.h>
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/map_kind.h>
#include <kova/features/location_provider/map_type.h>
#include <kova/features/location_provider/point_pdf.h>

#include <string>
#include <vector>

namespace kova { namespace features { namespace detail {

// Interface of the location provider feature: the robot's maps, location, pose and localization.
class LocationProviderImpl : public core::detail::FeatureImpl
{
public:
    LocationProviderImpl();
    ~LocationProviderImpl() override;

    std::string getName() override;
    std::string getDescription() override;
    std::vector<std::string> getStringList() override;

    virtual std::vector<location_provider::MapType> getAvailableMaps() = 0;
    virtual location_provider::Map getMap(location_provider::MapType type, core::Rectangle area,
                                          location_provider::MapKind kind) = 0;
    virtual bool setMap(const location_provider::Map& map, location_provider::MapType type,
                        location_provider::MapKind kind, bool partially) = 0;
    virtual bool setMapAndPose(const core::Pose& pose, const location_provider::Map& map,
                               location_provider::MapType type, location_provider::MapKind kind,
                               bool partially) = 0;
    virtual core::Rectangle getKnownArea(location_provider::MapType type, location_provider::MapKind kind) = 0;
    virtual bool clearMap(location_provider::MapKind kind) = 0;
    virtual core::Location getLocation() = 0;
    virtual core::Pose getPose() = 0;
    virtual bool setPose(const core::Pose& pose) = 0;
    virtual bool getMapLocalization() = 0;
    virtual bool setMapLocalization(bool enable) = 0;
    virtual bool getMapUpdate(location_provider::MapKind kind) = 0;
    virtual bool setMapUpdate(bool enable, location_provider::MapKind kind) = 0;
    virtual int getLocalizationQuality() = 0;
    virtual location_provider::PointPDF getAuxLocation() = 0;
    virtual core::Pose getHomePose() = 0;
    virtual bool setHomePose(core::Pose pose) = 0;
    virtual location_provider::AuxLocalizationStatus getAuxLocalizationStatus(
        location_provider::AuxLocalizationSource source) = 0;
};

}}} // namespace kova::features::detail
