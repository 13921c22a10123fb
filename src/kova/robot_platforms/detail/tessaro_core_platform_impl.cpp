#include <kova/robot_platforms/detail/tessaro_core_platform_impl.h>

#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/detail/platform_guards.h>
#include <kova/robot_platforms/detail/tessaro_artifact_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_impact_sensor_impl.h>
#include <kova/robot_platforms/detail/tessaro_location_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_statistics_provider_impl.h>
#include <kova/robot_platforms/detail/tessaro_sweep_motion_planner_impl.h>
#include <kova/robot_platforms/detail/tessaro_system_resource_impl.h>
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/robot_platforms/tessaro_diagnosis_provider.h>
#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/robot_platforms/tessaro_movement_controller.h>
#include <kova/system/detail/require_impl.h>

#include <boost/make_shared.hpp>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

// The system resource's implementation, which always is the controller-backed one here.
boost::shared_ptr<TessaroSystemResourceImpl> tessaroSystemResource(const features::SystemResource& resource)
{
    return system::detail::requireImpl<TessaroSystemResourceImpl>(resource.getImpl(), "TessaroCorePlatformImpl",
                                                                  "systemResource");
}

} // namespace

TessaroCorePlatformImpl::TessaroCorePlatformImpl()
    : client(boost::make_shared<TessaroTcpClient>())
    , artifactProvider(boost::make_shared<TessaroArtifactProviderImpl>(client))
    , locationProvider(boost::make_shared<TessaroLocationProviderImpl>(client))
    , motionPlanner(boost::make_shared<TessaroSweepMotionPlannerImpl>(client))
    , systemResource(boost::make_shared<TessaroSystemResourceImpl>(client))
    , impactSensor(boost::make_shared<TessaroImpactSensorImpl>(client))
    , statisticsProvider(boost::make_shared<TessaroStatisticsProviderImpl>(client))
{
}

TessaroCorePlatformImpl::~TessaroCorePlatformImpl() = default;

std::vector<core::Feature> TessaroCorePlatformImpl::getFeatures()
{
    return {artifactProvider, locationProvider, motionPlanner, systemResource, impactSensor, statisticsProvider};
}

void TessaroCorePlatformImpl::connect(const std::string& host, int port, int timeoutMs)
{
    system::util::invokeAndWait<void>(timeoutMs, [client = client, host, port](system::util::CompletionOf<void> done) {
        client->connect(host, port, done);
    });
}

void TessaroCorePlatformImpl::disconnect()
{
    if (client)
        client->disconnect();
}

features::SweepMotionPlanner TessaroCorePlatformImpl::getSweepMotionPlanner() const
{
    return sweepPlannerOf(motionPlanner);
}

objects::UpdateInfo TessaroCorePlatformImpl::getUpdateInfo()
{
    return requestFrom<objects::UpdateInfo>(client, &TessaroTcpClient::getFirmwareInfo);
}

bool TessaroCorePlatformImpl::startFirmwareUpdate()
{
    return requestFrom<bool>(client, &TessaroTcpClient::startFirmwareUpdate);
}

objects::UpdateProgress TessaroCorePlatformImpl::getUpdateProgress()
{
    return requestFrom<objects::UpdateProgress>(client, &TessaroTcpClient::getFirmwareProgress);
}

boost::shared_ptr<features::DiagnosisProvider> TessaroCorePlatformImpl::createDiagnosisProvider()
{
    return boost::make_shared<TessaroDiagnosisProvider>(client);
}

boost::shared_ptr<features::MovementController> TessaroCorePlatformImpl::createMovementController()
{
    return boost::make_shared<TessaroMovementController>(client);
}

std::string TessaroCorePlatformImpl::getBinaryConfig()
{
    return tessaroSystemResource(systemResource)->getBinaryConfig();
}

std::string TessaroCorePlatformImpl::getRobotConfig()
{
    return tessaroSystemResource(systemResource)->getRobotConfig();
}

bool TessaroCorePlatformImpl::updateRobotConfig(const Json::Value& config)
{
    return tessaroSystemResource(systemResource)->updateRobotConfig(config);
}

}}} // namespace kova::robot_platforms::detail
