#include <kova/robot_platforms/detail/tessaro_agent_platform_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/detail/tessaro_agent_system_resource_impl.h>
#include <kova/robot_platforms/detail/tessaro_artifact_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/robot_platforms/detail/tessaro_impact_sensor_impl.h>
#include <kova/robot_platforms/detail/tessaro_location_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_statistics_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_sweep_motion_planner_impl.h>

#include <boost/make_shared.hpp>

namespace kova { namespace robot_platforms { namespace detail {

using kova::system::util::CompletionOf;

namespace {

const char* const kSweepPlannerName = "kova.features.sweep_motion_planner";

} // namespace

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
    if (motionPlanner.getName() == kSweepPlannerName)
        return motionPlanner.cast<features::SweepMotionPlanner>();
    return features::SweepMotionPlanner();
}

std::vector<objects::ScheduledTask> TessaroAgentPlatformImpl::getScheduledTasks()
{
    return requestAndWait<std::vector<objects::ScheduledTask>>(
        [client = client](CompletionOf<std::vector<objects::ScheduledTask>> done) { client->getScheduledTasks(done); });
}

bool TessaroAgentPlatformImpl::createScheduledTask(const objects::ScheduledTask& task)
{
    return requestAndWait<bool>(
        [client = client, task](CompletionOf<bool> done) { client->createScheduledTask(task, done); });
}

objects::ScheduledTask TessaroAgentPlatformImpl::getScheduledTask(int id)
{
    return requestAndWait<objects::ScheduledTask>(
        [client = client, id](CompletionOf<objects::ScheduledTask> done) { client->getScheduledTask(id, done); });
}

objects::ScheduledTask TessaroAgentPlatformImpl::updateScheduledTask(const objects::ScheduledTask& task)
{
    return requestAndWait<objects::ScheduledTask>(
        [client = client, task](CompletionOf<objects::ScheduledTask> done) { client->updateScheduledTask(task, done); });
}

bool TessaroAgentPlatformImpl::deleteScheduledTask(int id)
{
    return requestAndWait<bool>([client = client, id](CompletionOf<bool> done) { client->deleteScheduledTask(id, done); });
}

objects::UpdateInfo TessaroAgentPlatformImpl::getUpdateInfo()
{
    return requestAndWait<objects::UpdateInfo>(
        [client = client](CompletionOf<objects::UpdateInfo> done) { client->getFirmwareInfo(done); });
}

bool TessaroAgentPlatformImpl::startFirmwareUpdate()
{
    return requestAndWait<bool>([client = client](CompletionOf<bool> done) { client->startFirmwareUpdate(done); });
}

objects::UpdateProgress TessaroAgentPlatformImpl::getUpdateProgress()
{
    return requestAndWait<objects::UpdateProgress>(
        [client = client](CompletionOf<objects::UpdateProgress> done) { client->getFirmwareProgress(done); });
}

}}} // namespace kova::robot_platforms::detail
