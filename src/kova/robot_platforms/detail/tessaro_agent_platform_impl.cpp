/*
 * Creates one HTTPS client, builds the platform's features over it and forwards the agent's own
 * services to it. Because the features receive that same client, connect and disconnect here act
 * on the connection they all use. Each service call passes requestFrom the client, a pointer to
 * the client operation and its arguments, and returns the result it waited for.
 */
#include <kova/robot_platforms/detail/tessaro_agent_platform_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/detail/platform_guards.h>
#include <kova/robot_platforms/detail/tessaro_agent_system_resource_impl.h>
#include <kova/robot_platforms/detail/tessaro_artifact_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/robot_platforms/detail/tessaro_impact_sensor_impl.h>
#include <kova/robot_platforms/detail/tessaro_location_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_statistics_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_sweep_motion_planner_impl.h>

#include <boost/make_shared.hpp>

namespace kova { namespace robot_platforms { namespace detail {

// The client has to be built first, since each feature's constructor is given it. Initialisation
// follows the declaration order in the class, not the order of this list, so moving client below
// the features there would hand them an unconstructed pointer.
TessaroAgentPlatformImpl::TessaroAgentPlatformImpl()
    : client(boost::make_shared<TessaroHttpsClient>())
    , artifactProvider(boost::make_shared<TessaroArtifactProviderImpl>(client))
    , locationProvider(boost::make_shared<TessaroLocationProviderImpl>(client))
    , motionPlanner(boost::make_shared<TessaroSweepMotionPlannerImpl>(client))
    , systemResource(boost::make_shared<TessaroAgentSystemResourceImpl>(client))
    , impactSensor(boost::make_shared<TessaroImpactSensorImpl>(client))
    , statisticsProvider(boost::make_shared<TessaroStatisticsProviderImpl>(client))
{
}

TessaroAgentPlatformImpl::~TessaroAgentPlatformImpl() = default;

std::vector<core::Feature> TessaroAgentPlatformImpl::getFeatures()
{
    // Builds a new vector on each call, converting the specific handles to core::Feature.
    return {artifactProvider, locationProvider, motionPlanner, systemResource, impactSensor, statisticsProvider};
}

void TessaroAgentPlatformImpl::connect(const std::string& host, int port)
{
    client->connect(host, port);
}

void TessaroAgentPlatformImpl::disconnect()
{
    if (client)
        client->disconnect();
}

features::SweepMotionPlanner TessaroAgentPlatformImpl::getSweepMotionPlanner() const
{
    // The member is a plain MotionPlanner, but the constructor put a TessaroSweepMotionPlannerImpl
    // behind it, so the sweep handle is derived from it and no second planner is kept.
    return sweepPlannerOf(motionPlanner);
}

std::vector<objects::ScheduledTask> TessaroAgentPlatformImpl::getScheduledTasks()
{
    // The template argument names the result type the client operation delivers; the two have to
    // change together.
    return requestFrom<std::vector<objects::ScheduledTask>>(client, &TessaroHttpsClient::getScheduledTasks);
}

bool TessaroAgentPlatformImpl::createScheduledTask(const objects::ScheduledTask& task)
{
    // Gives back only a flag, not the task as stored, whereas updateScheduledTask returns a task.
    return requestFrom<bool>(client, &TessaroHttpsClient::createScheduledTask, task);
}

objects::ScheduledTask TessaroAgentPlatformImpl::getScheduledTask(int id)
{
    return requestFrom<objects::ScheduledTask>(client, &TessaroHttpsClient::getScheduledTask, id);
}

objects::ScheduledTask TessaroAgentPlatformImpl::updateScheduledTask(const objects::ScheduledTask& task)
{
    return requestFrom<objects::ScheduledTask>(client, &TessaroHttpsClient::updateScheduledTask, task);
}

bool TessaroAgentPlatformImpl::deleteScheduledTask(int id)
{
    return requestFrom<bool>(client, &TessaroHttpsClient::deleteScheduledTask, id);
}

objects::UpdateInfo TessaroAgentPlatformImpl::getUpdateInfo()
{
    // What the platform calls an update is called firmware in the client, here and in the two
    // methods below.
    return requestFrom<objects::UpdateInfo>(client, &TessaroHttpsClient::getFirmwareInfo);
}

bool TessaroAgentPlatformImpl::startFirmwareUpdate()
{
    // The flag answers the start request alone; how far the update has come takes separate
    // getUpdateProgress calls.
    return requestFrom<bool>(client, &TessaroHttpsClient::startFirmwareUpdate);
}

objects::UpdateProgress TessaroAgentPlatformImpl::getUpdateProgress()
{
    return requestFrom<objects::UpdateProgress>(client, &TessaroHttpsClient::getFirmwareProgress);
}

}}} // namespace kova::robot_platforms::detail
