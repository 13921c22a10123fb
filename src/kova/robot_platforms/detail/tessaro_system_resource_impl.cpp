#include <kova/robot_platforms/detail/tessaro_system_resource_impl.h>

#include <kova/json/depth_camera_converters.h>
#include <kova/message/depth_camera/depth_camera_frame_utils.h>
#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/detail/firmware_image_file.h>
#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/util/string_utils.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::features::system_resource::BaseHealthInfo;
using kova::features::system_resource::CalibrationType;
using kova::features::system_resource::DeviceInfo;
using kova::features::system_resource::LaserScan;
using kova::features::system_resource::NetworkMode;
using kova::features::system_resource::NetworkStatus;
using kova::features::system_resource::PowerStatus;
using kova::features::system_resource::RestartMode;
using kova::message::depth_camera::DepthCameraFrame;
using kova::message::depth_camera::FlattenDepthCameraScanPoint;
using kova::system::util::CompletionOf;

TessaroSystemResourceImpl::TessaroSystemResourceImpl(boost::shared_ptr<TessaroAsyncClient> client,
                                                     DepthFrameAccumulator::Clock clock)
    : client_(client), accumulator_(clock)
{
}

TessaroSystemResourceImpl::~TessaroSystemResourceImpl() = default;

bool TessaroSystemResourceImpl::getFirstFlag()
{
    return true;
}

bool TessaroSystemResourceImpl::getSecondFlag()
{
    return true;
}

objects::SystemResourceInfo TessaroSystemResourceImpl::getSystemResourceInfo()
{
    return requestAndWait<objects::SystemResourceInfo>(
        [client = client_](CompletionOf<objects::SystemResourceInfo> done) { client->getSystemResource(done); });
}

int TessaroSystemResourceImpl::getBatteryPercentage()
{
    return getSystemResourceInfo().battery_percentage;
}

bool TessaroSystemResourceImpl::getBatteryIsCharging()
{
    return getSystemResourceInfo().is_charging;
}

bool TessaroSystemResourceImpl::getDCIsConnected()
{
    return getSystemResourceInfo().dcin_connected;
}

PowerStatus TessaroSystemResourceImpl::getPowerStatus()
{
    try {
        return requestAndWait<PowerStatus>([client = client_](CompletionOf<PowerStatus> done) {
            client->getPowerStatus(done);
        });
    } catch (const UnsupportedCommandException&) {
    }
    const objects::SystemResourceInfo info = getSystemResourceInfo();
    PowerStatus status;
    status.isDCConnected = info.dcin_connected;
    status.dockingStatus = info.on_dock ? kova::features::system_resource::DockingStatusOnDock
                                        : kova::features::system_resource::DockingStatusNotOnDock;
    status.isCharging = info.is_charging;
    status.batteryPercentage = info.battery_percentage;
    return status;
}

void TessaroSystemResourceImpl::wakeUp()
{
    requestAndWait<void>([client = client_](CompletionOf<void> done) { client->wakeUp(done); });
}

int TessaroSystemResourceImpl::getBoardTemperature()
{
    return getSystemResourceInfo().board_temperature;
}

std::string TessaroSystemResourceImpl::getVtmVersion()
{
    return requestAndWait<objects::TessaroVtmVersionInfo>(
               [client = client_](CompletionOf<objects::TessaroVtmVersionInfo> done) { client->getVtmVersion(done); })
        .vtm_version;
}

LaserScan TessaroSystemResourceImpl::getLaserScan()
{
    return requestAndWait<LaserScan>([client = client_](CompletionOf<LaserScan> done) { client->getLaserScan(done); });
}

bool TessaroSystemResourceImpl::restartModule(RestartMode mode)
{
    return requestAndWait<bool>([client = client_, mode](CompletionOf<bool> done) {
        client->restartModule(mode, done);
    });
}

bool TessaroSystemResourceImpl::setSystemParameter(const std::string& param, const std::string& value)
{
    return requestAndWait<bool>([client = client_, param, value](CompletionOf<bool> done) {
        client->setSystemParameter(param, value, done);
    });
}

std::string TessaroSystemResourceImpl::getSystemParameter(const std::string& param)
{
    return requestAndWait<std::string>([client = client_, param](CompletionOf<std::string> done) {
        client->getSystemParameter(param, done);
    });
}

DeviceInfo TessaroSystemResourceImpl::getDeviceInfo()
{
    return requestAndWait<DeviceInfo>([client = client_](CompletionOf<DeviceInfo> done) { client->getDeviceInfo(done); });
}

void TessaroSystemResourceImpl::startCalibration(CalibrationType type)
{
    requestAndWait<void>([client = client_, type](CompletionOf<void> done) { client->startCalibration(type, done); });
}

BaseHealthInfo TessaroSystemResourceImpl::getRobotHealth()
{
    return requestAndWait<BaseHealthInfo>([client = client_](CompletionOf<BaseHealthInfo> done) {
        client->getRobotHealth(done);
    });
}

void TessaroSystemResourceImpl::clearRobotHealth(int errorId)
{
    requestAndWait<void>([client = client_, errorId](CompletionOf<void> done) {
        client->clearRobotHealth(errorId, done);
    });
}

bool TessaroSystemResourceImpl::configureNetwork(NetworkMode mode, const std::map<std::string, std::string>& options)
{
    return requestAndWait<bool>([client = client_, mode, options](CompletionOf<bool> done) {
        client->configNetwork(mode, options, done);
    });
}

NetworkStatus TessaroSystemResourceImpl::getNetworkStatus()
{
    return requestAndWait<NetworkStatus>([client = client_](CompletionOf<NetworkStatus> done) {
        client->getNetworkStatus(done);
    });
}

unsigned int TessaroSystemResourceImpl::startHeartBeat(int timeout)
{
    return requestAndWait<unsigned int>([client = client_, timeout](CompletionOf<unsigned int> done) {
        client->startHeartBeat(timeout, done);
    });
}

void TessaroSystemResourceImpl::refreshHeartBeat(unsigned int token)
{
    requestAndWait<void>([client = client_, token](CompletionOf<void> done) { client->refreshHeartBeat(token, done); });
}

void TessaroSystemResourceImpl::stopHeartBeat(unsigned int token)
{
    requestAndWait<void>([client = client_, token](CompletionOf<void> done) { client->stopHeartBeat(token, done); });
}

std::string TessaroSystemResourceImpl::getBinaryConfig()
{
    return requestAndWait<std::string>([client = client_](CompletionOf<std::string> done) {
        client->getBinaryConfig(done);
    });
}

std::string TessaroSystemResourceImpl::getRobotConfig()
{
    return requestAndWait<std::string>([client = client_](CompletionOf<std::string> done) {
        client->getRobotConfig(done);
    });
}

bool TessaroSystemResourceImpl::updateRobotConfig(const Json::Value& config)
{
    return requestAndWait<bool>([client = client_, config](CompletionOf<bool> done) {
        client->updateRobotConfig(config, done);
    });
}

void TessaroSystemResourceImpl::voiceRespond()
{
    requestAndWait<void>([client = client_](CompletionOf<void> done) { client->voiceRespond(done); });
}

void TessaroSystemResourceImpl::startFirmwareUpgrade(const std::vector<std::uint8_t>& image)
{
    requestAndWait<void>([client = client_, image](CompletionOf<void> done) {
        client->startFirmwareUpgrade(image, done);
    });
}

void TessaroSystemResourceImpl::startFirmwareUpgrade(const std::string& filePath)
{
    startFirmwareUpgrade(readFirmwareImage(filePath));
}

void TessaroSystemResourceImpl::publishDepthCamFrame(int sensorId, const DepthCameraFrame& frame)
{
    if (!accumulator_.add(frame))
        return;
    std::vector<FlattenDepthCameraScanPoint> scan;
    kova::message::depth_camera::flattenDepthCameraFrame(accumulator_.lastDepthFrame(), scan);
    const std::string topic = "sensors/" + kova::system::util::toString(sensorId) + "/flatten_depth_camera_scan";
    const std::string datatype = "kova.message.deptch_camera.FlattenDepthCameraScan";
    const Json::Value data = kova::json::toJson(scan);
    requestAndWait<void>([client = client_, topic, datatype, data](CompletionOf<void> done) {
        client->publishSensorData(topic, datatype, data, done);
    });
}

}}} // namespace kova::robot_platforms::detail
