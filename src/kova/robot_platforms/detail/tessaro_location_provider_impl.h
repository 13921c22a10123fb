/*
 * Declares a location provider that turns map, pose and localization calls into requests on one
 * shared controller client. getMap, setMap and getKnownArea address a map by type and kind
 * together, while the update switches go by kind alone. The client pointer is the only member, so
 * the effect of a setter is seen by asking the controller again, not by reading anything kept
 * here.
 */
#pragma once

#include <kova/features/location_provider/detail/location_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace robot_platforms { namespace detail {

// The location provider over the controller client: every operation but getAvailableMaps
// is one request, waited for on the caller's thread; nothing is cached.
class TessaroLocationProviderImpl : public kova::features::detail::LocationProviderImpl
{
public:
    explicit TessaroLocationProviderImpl(boost::shared_ptr<TessaroAsyncClient> client);
    ~TessaroLocationProviderImpl() override;

    bool getFirstFlag() override;
    bool getSecondFlag() override;

    // The bitmap map type alone; sends nothing.
    std::vector<kova::features::location_provider::MapType> getAvailableMaps() override;
    kova::features::location_provider::Map getMap(kova::features::location_provider::MapType type,
                                                  kova::core::Rectangle area,
                                                  kova::features::location_provider::MapKind kind) override;
    bool setMap(const kova::features::location_provider::Map& map, kova::features::location_provider::MapType type,
                kova::features::location_provider::MapKind kind, bool partially) override;
    // Pose and map go in one request; setMap followed by setPose takes two, with a time between
    // them when only the first has been applied.
    bool setMapAndPose(const kova::core::Pose& pose, const kova::features::location_provider::Map& map,
                       kova::features::location_provider::MapType type,
                       kova::features::location_provider::MapKind kind, bool partially) override;
    kova::core::Rectangle getKnownArea(kova::features::location_provider::MapType type,
                                       kova::features::location_provider::MapKind kind) override;
    // Takes no map type: the kind alone selects what is cleared.
    bool clearMap(kova::features::location_provider::MapKind kind) override;
    kova::core::Location getLocation() override;
    kova::core::Pose getPose() override;
    bool setPose(const kova::core::Pose& pose) override;
    bool getMapLocalization() override;
    bool setMapLocalization(bool enable) override;
    bool getMapUpdate(kova::features::location_provider::MapKind kind) override;
    bool setMapUpdate(bool enable, kova::features::location_provider::MapKind kind) override;
    int getLocalizationQuality() override;
    kova::features::location_provider::PointPDF getAuxLocation() override;
    kova::core::Pose getHomePose() override;
    // The pose comes by value here and by reference in setPose; override ties both forms to the
    // base class, so neither signature can change alone.
    bool setHomePose(kova::core::Pose pose) override;
    kova::features::location_provider::AuxLocalizationStatus getAuxLocalizationStatus(
        kova::features::location_provider::AuxLocalizationSource source) override;

private:
    // Shared ownership keeps the client alive at least as long as this provider.
    boost::shared_ptr<TessaroAsyncClient> client_;
};

}}} // namespace kova::robot_platforms::detail
