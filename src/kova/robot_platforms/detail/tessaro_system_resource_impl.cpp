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
    return requestFrom<objects::SystemResourceInfo>(client_, &TessaroAsyncClient::getSystemResource);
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
        return requestFrom<PowerStatus>(client_, &TessaroAsyncClient::getPowerStatus);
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
    requestFrom<void>(client_, &TessaroAsyncClient::wakeUp);
}

int TessaroSystemResourceImpl::getBoardTemperature()
{
    return getSystemResourceInfo().board_temperature;
}

std::string TessaroSystemResourceImpl::getVtmVersion()
{
    return requestFrom<objects::TessaroVtmVersionInfo>(client_, &TessaroAsyncClient::getVtmVersion).vtm_version;
}

LaserScan TessaroSystemResourceImpl::getLaserScan()
{
    return requestFrom<LaserScan>(client_, &TessaroAsyncClient::getLaserScan);
}

bool TessaroSystemResourceImpl::restartModule(RestartMode mode)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::restartModule, mode);
}

bool TessaroSystemResourceImpl::setSystemParameter(const std::string& param, const std::string& value)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::setSystemParameter, param, value);
}

std::string TessaroSystemResourceImpl::getSystemParameter(const std::string& param)
{
    return requestFrom<std::string>(client_, &TessaroAsyncClient::getSystemParameter, param);
}

DeviceInfo TessaroSystemResourceImpl::getDeviceInfo()
{
    return requestFrom<DeviceInfo>(client_, &TessaroAsyncClient::getDeviceInfo);
}

void TessaroSystemResourceImpl::startCalibration(CalibrationType type)
{
    requestFrom<void>(client_, &TessaroAsyncClient::startCalibration, type);
}

BaseHealthInfo TessaroSystemResourceImpl::getRobotHealth()
{
    return requestFrom<BaseHealthInfo>(client_, &TessaroAsyncClient::getRobotHealth);
}

void TessaroSystemResourceImpl::clearRobotHealth(int errorId)
{
    requestFrom<void>(client_, &TessaroAsyncClient::clearRobotHealth, errorId);
}

bool TessaroSystemResourceImpl::configureNetwork(NetworkMode mode, const std::map<std::string, std::string>& options)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::configNetwork, mode, options);
}

NetworkStatus TessaroSystemResourceImpl::getNetworkStatus()
{
    return requestFrom<NetworkStatus>(client_, &TessaroAsyncClient::getNetworkStatus);
}

unsigned int TessaroSystemResourceImpl::startHeartBeat(int timeout)
{
    return requestFrom<unsigned int>(client_, &TessaroAsyncClient::startHeartBeat, timeout);
}

void TessaroSystemResourceImpl::refreshHeartBeat(unsigned int token)
{
    requestFrom<void>(client_, &TessaroAsyncClient::refreshHeartBeat, token);
}

void TessaroSystemResourceImpl::stopHeartBeat(unsigned int token)
{
    requestFrom<void>(client_, &TessaroAsyncClient::stopHeartBeat, token);
}

std::string TessaroSystemResourceImpl::getBinaryConfig()
{
    return requestFrom<std::string>(client_, &TessaroAsyncClient::getBinaryConfig);
}

std::string TessaroSystemResourceImpl::getRobotConfig()
{
    return requestFrom<std::string>(client_, &TessaroAsyncClient::getRobotConfig);
}

bool TessaroSystemResourceImpl::updateRobotConfig(const Json::Value& config)
{
    return requestFrom<bool>(client_, &TessaroAsyncClient::updateRobotConfig, config);
}

void TessaroSystemResourceImpl::voiceRespond()
{
    requestFrom<void>(client_, &TessaroAsyncClient::voiceRespond);
}

void TessaroSystemResourceImpl::startFirmwareUpgrade(const std::vector<std::uint8_t>& image)
{
    requestFrom<void>(client_, &TessaroAsyncClient::startFirmwareUpgrade, image);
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
    requestFrom<void>(client_, &TessaroAsyncClient::publishSensorData, topic, datatype, data);
}

}}} // namespace kova::robot_platforms::detail
