/*
 * Tests the handle side of the data features without a controller or a request. Implementations
 * are built over a null client, which is enough for names, descriptions and flags, and for a
 * handle of the wrong kind. The first test reads the descriptive members through the common
 * Feature handle. The second calls operations on handles that cannot serve them and expects a
 * std::logic_error that names the operation.
 */
#include <kova/core/feature.h>
#include <kova/features/artifact_provider.h>
#include <kova/features/impact_sensor.h>
#include <kova/features/location_provider.h>
#include <kova/features/statistics_provider.h>
#include <kova/features/system_resource.h>
#include <kova/robot_platforms/detail/tessaro_artifact_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_impact_sensor_impl.h>
#include <kova/robot_platforms/detail/tessaro_location_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_statistics_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_system_resource_impl.h>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using kova::core::Feature;
using namespace kova::robot_platforms::detail;

TEST(DataFeatureHandlesTest, EachFeatureReportsItsNameAndDescriptionAndAnswersTheFlags)
{
    const boost::shared_ptr<TessaroAsyncClient> noClient; // nothing here sends a request
    // Holding each case as a plain Feature leaves the specific handle types out, so the values
    // must come from the implementations.
    const struct {
        Feature feature;
        const char* name;
        const char* description;
    } cases[] = {
        {Feature(boost::make_shared<TessaroArtifactProviderImpl>(noClient)), "kova.features.location_provider",
         "Artifact provider provides robot pose and environment maps"},
        {Feature(boost::make_shared<TessaroLocationProviderImpl>(noClient)), "kova.features.location_provider",
         "Location provider provides robot pose and environment maps"},
        {Feature(boost::make_shared<TessaroSystemResourceImpl>(noClient)), "kova.features.system_resource",
         "System resource of robots"},
        {Feature(boost::make_shared<TessaroImpactSensorImpl>(noClient)), "kv.tessaro.features.impact_sensor",
         "Impact sensor manager"},
        {Feature(boost::make_shared<TessaroStatisticsProviderImpl>(noClient)), "kova.features.statistics_provider",
         "Statistics provider provides robot statistics data"},
    };
    for (const auto& c : cases) {
        // Traced by description because two of the cases have the same name.
        SCOPED_TRACE(c.description);
        EXPECT_EQ(c.name, c.feature.getName());
        EXPECT_EQ(c.description, c.feature.getDescription());
        // These three answers are the same for all the implementations listed, so they are not
        // columns of the table.
        EXPECT_TRUE(c.feature.getStringList().empty());
        EXPECT_TRUE(c.feature.getFirstFlag());
        EXPECT_TRUE(c.feature.getSecondFlag());
    }
}

// The convenience forms too go through the implementation check; a handle over another
// feature's implementation is refused like an empty one.
TEST(DataFeatureHandlesTest, OperationsOfAnEmptyOrWrongKindHandleThrowNamingThemselves)
{
    using namespace kova::features;
    const boost::shared_ptr<TessaroAsyncClient> noClient;
    // Default-constructed handles hold no implementation, which is the empty case in the rows
    // below.
    const ArtifactProvider artifacts;
    const LocationProvider locations;
    const SystemResource resource;
    const ImpactSensor sensor;
    const StatisticsProvider statistics;
    // An artifact provider handle holding a location provider (both share one name).
    ArtifactProvider wrongArtifacts;
    // Assigning through the Feature base replaces what the handle holds without ArtifactProvider's
    // own type taking part, which is how it comes to hold a foreign implementation. Comparing
    // feature names would let this one pass, so the refusal has to rest on something else.
    static_cast<Feature&>(wrongArtifacts) = Feature(boost::make_shared<TessaroLocationProviderImpl>(noClient));
    std::vector<impact_sensor::ImpactSensorInfo> sensors;

    // The first member is the operation expected in the message, not always the one called:
    // getWalls must report getLines, and clearWallById must report removeLineById.
    const struct {
        const char* where;
        std::function<void()> call;
    } rows[] = {
        {"ArtifactProvider::getLines", [&] { artifacts.getWalls(); }},
        {"ArtifactProvider::removeLineById", [&] { wrongArtifacts.clearWallById(7); }},
        {"LocationProvider::clearMap", [&] { locations.clearMap(); }},
        {"LocationProvider::getAvailableMaps", [&] { locations.getAvailableMaps(); }},
        {"SystemResource::startFirmwareUpgrade", [&] { resource.startFirmwareUpgrade("image.bin"); }},
        {"SystemResource::publishDepthCamFrame",
         [&] { resource.publishDepthCamFrame(1, kova::message::depth_camera::DepthCameraFrame()); }},
        {"ImpactSensor::getSensors", [&] { sensor.getSensors(sensors); }},
        {"StatisticsProvider::getStatisticFloat", [&] { statistics.getStatisticFloat(); }},
    };
    for (const auto& row : rows) {
        try {
            row.call();
            // Reached only when the call returned normally; ADD_FAILURE records that and lets the
            // remaining rows run.
            ADD_FAILURE() << row.where << " served";
        } catch (const std::logic_error& e) {
            // The name is searched for within the message, so other text around it is allowed. An
            // exception not derived from std::logic_error is not caught here and ends the test as
            // failed.
            EXPECT_NE(std::string::npos, std::string(e.what()).find(row.where)) << e.what();
        }
    }
}

} // namespace
