#pragma once

#include <kova/core/detail/robot_platform_impl.h>
#include <kova/features/artifact_provider.h>
#include <kova/features/diagnosis_provider.h>
#include <kova/features/impact_sensor.h>
#include <kova/features/location_provider.h>
#include <kova/features/movement_controller.h>
#include <kova/features/motion_planner.h>
#include <kova/features/statistics_provider.h>
#include <kova/features/sweep_motion_planner.h>
#include <kova/features/system_resource.h>
#include <kova/robot_platforms/objects/update_info.h>
#include <kova/robot_platforms/objects/update_progress.h>

#include <boost/shared_ptr.hpp>
#include <json/value.h>

#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

class TessaroTcpClient;

// The core platform's implementation: one controller client and the six features over it.
// Members are made in declaration order and released in reverse; the client itself lives
// until its last holder (the platform, a feature or an action) lets go. No lock, no thread
// of its own, no state beyond the members.
class TessaroCorePlatformImpl : public core::detail::RobotPlatformImpl
{
public:
    // Makes the client (nothing is sent yet) and the features over it.
    TessaroCorePlatformImpl();
    ~TessaroCorePlatformImpl() override;

    // Artifact provider, location provider, motion planner, system resource, impact
    // sensor, statistics provider.
    std::vector<core::Feature> getFeatures() override;

    // Connects the client within timeoutMs: ConnectionTimeOutException "connection timeout"
    // when the wait runs out, the mapped exception of a connect error.
    void connect(const std::string& host, int port, int timeoutMs);
    void disconnect();

    features::ArtifactProvider getArtifactProvider() const { return artifactProvider; }
    features::LocationProvider getLocationProvider() const { return locationProvider; }
    features::MotionPlanner getMotionPlanner() const { return motionPlanner; }
    features::SweepMotionPlanner getSweepMotionPlanner() const;
    features::SystemResource getSystemResource() const { return systemResource; }
    features::ImpactSensor getImpactSensor() const { return impactSensor; }
    features::StatisticsProvider getStatisticsProvider() const { return statisticsProvider; }
    boost::shared_ptr<TessaroTcpClient> getClient() const { return client; }

    objects::UpdateInfo getUpdateInfo();
    bool startFirmwareUpdate();
    objects::UpdateProgress getUpdateProgress();

    // New feature objects over this platform's client.
    boost::shared_ptr<features::DiagnosisProvider> createDiagnosisProvider();
    boost::shared_ptr<features::MovementController> createMovementController();

    // The system resource's configuration operations, which its handle does not offer.
    std::string getBinaryConfig();
    std::string getRobotConfig();
    bool updateRobotConfig(const Json::Value& config);

private:
    boost::shared_ptr<TessaroTcpClient> client;
    features::ArtifactProvider artifactProvider;
    features::LocationProvider locationProvider;
    features::MotionPlanner motionPlanner;
    features::SystemResource systemResource;
    features::ImpactSensor impactSensor;
    features::StatisticsProvider statisticsProvider;
};

}}} // namespace kova::robot_platforms::detail
