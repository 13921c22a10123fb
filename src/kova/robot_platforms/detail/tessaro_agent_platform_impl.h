#pragma once

#include <kova/core/feature.h>
#include <kova/features/artifact_provider.h>
#include <kova/features/impact_sensor.h>
#include <kova/features/location_provider.h>
#include <kova/features/motion_planner.h>
#include <kova/features/statistics_provider.h>
#include <kova/features/sweep_motion_planner.h>
#include <kova/features/system_resource.h>
#include <kova/robot_platforms/objects/scheduled_task.h>
#include <kova/robot_platforms/objects/update_info.h>
#include <kova/robot_platforms/objects/update_progress.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

class TessaroHttpsClient;

// The agent platform's implementation: one HTTPS client and the six features over it.
// Members are made in declaration order and released in reverse; the client itself lives
// until its last holder (the platform, a feature or an action) lets go, and its destructor
// stops its worker. No lock, no thread of its own, no state beyond the members.
class TessaroAgentPlatformImpl
{
public:
    // Makes the client (its worker not started) and the features over it.
    TessaroAgentPlatformImpl();
    virtual ~TessaroAgentPlatformImpl();

    // Artifact provider, location provider, motion planner, system resource, impact
    // sensor, statistics provider.
    virtual std::vector<core::Feature> getFeatures();

    // Points the client at host:port and starts its worker; sends nothing.
    void connect(const std::string& host, int port);
    void disconnect();

    features::ArtifactProvider getArtifactProvider() const { return artifactProvider; }
    features::LocationProvider getLocationProvider() const { return locationProvider; }
    features::MotionPlanner getMotionPlanner() const { return motionPlanner; }
    features::SweepMotionPlanner getSweepMotionPlanner() const;
    features::SystemResource getSystemResource() const { return systemResource; }
    features::ImpactSensor getImpactSensor() const { return impactSensor; }
    boost::shared_ptr<TessaroHttpsClient> getClient() const { return client; }

    // The agent's own services, each one request waited for 30 s.
    std::vector<objects::ScheduledTask> getScheduledTasks();
    bool createScheduledTask(const objects::ScheduledTask& task);
    objects::ScheduledTask getScheduledTask(int id);
    objects::ScheduledTask updateScheduledTask(const objects::ScheduledTask& task);
    bool deleteScheduledTask(int id);
    objects::UpdateInfo getUpdateInfo();
    bool startFirmwareUpdate();
    objects::UpdateProgress getUpdateProgress();

private:
    boost::shared_ptr<TessaroHttpsClient> client;
    features::ArtifactProvider artifactProvider;
    features::LocationProvider locationProvider;
    features::MotionPlanner motionPlanner;
    features::SystemResource systemResource;
    features::ImpactSensor impactSensor;
    features::StatisticsProvider statisticsProvider;
};

}}} // namespace kova::robot_platforms::detail
