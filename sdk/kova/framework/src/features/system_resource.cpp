/*
 * Forwards robot status, power, configuration, heartbeat, firmware and sensor calls from a handle
 * to a shared SystemResourceImpl. The handle does no validation, caching or conversion of
 * arguments and results itself; each call resolves impl_ through require and passes everything on
 * unchanged. The methods are const because they leave the handle alone, even where the call asks
 * the robot to act.
 */
#include <kova/features/system_resource.h>

#include <kova/system/detail/require_impl.h>

namespace kova { namespace features {

namespace {

// Narrows the base feature pointer to SystemResourceImpl. The returned shared_ptr also holds a
// reference for the duration of the forwarded call, so the implementation outlives it even if
// another owner lets go meanwhile.
boost::shared_ptr<detail::SystemResourceImpl> require(const boost::shared_ptr<core::detail::FeatureImpl>& impl,
                                                      const char* operation)
{
    return system::detail::requireImpl<detail::SystemResourceImpl>(impl, "SystemResource", operation);
}

} // namespace

SystemResource::SystemResource() = default;
SystemResource::SystemResource(const boost::shared_ptr<detail::SystemResourceImpl>& impl) : Feature(impl) {}
// Copying a shared_ptr shares the implementation instead of cloning it, so a copied handle talks
// to the same object.
SystemResource::SystemResource(const SystemResource& other) = default;
SystemResource& SystemResource::operator=(const SystemResource& other) = default;
SystemResource::~SystemResource() = default;

int SystemResource::getBatteryPercentage() const
{
    return require(impl_, "getBatteryPercentage")->getBatteryPercentage();
}

bool SystemResource::getBatteryIsCharging() const
{
    return require(impl_, "getBatteryIsCharging")->getBatteryIsCharging();
}

bool SystemResource::getDCIsConnected() const
{
    return require(impl_, "getDCIsConnected")->getDCIsConnected();
}

system_resource::PowerStatus SystemResource::getPowerStatus() const
{
    return require(impl_, "getPowerStatus")->getPowerStatus();
}

// Const covers only the handle here; the implementation object behind the pointer may still
// change.
void SystemResource::wakeUp() const
{
    require(impl_, "wakeUp")->wakeUp();
}

int SystemResource::getBoardTemperature() const
{
    return require(impl_, "getBoardTemperature")->getBoardTemperature();
}

std::string SystemResource::getVtmVersion() const
{
    return require(impl_, "getVtmVersion")->getVtmVersion();
}

system_resource::LaserScan SystemResource::getLaserScan() const
{
    return require(impl_, "getLaserScan")->getLaserScan();
}

bool SystemResource::restartModule(system_resource::RestartMode mode) const
{
    return require(impl_, "restartModule")->restartModule(mode);
}

// Both name and value travel as text, so a numeric setting has to be formatted by the caller.
bool SystemResource::setSystemParameter(const std::string& param, const std::string& value) const
{
    return require(impl_, "setSystemParameter")->setSystemParameter(param, value);
}

std::string SystemResource::getSystemParameter(const std::string& param) const
{
    return require(impl_, "getSystemParameter")->getSystemParameter(param);
}

system_resource::DeviceInfo SystemResource::getDeviceInfo() const
{
    return require(impl_, "getDeviceInfo")->getDeviceInfo();
}

system_resource::BaseHealthInfo SystemResource::getRobotHealth() const
{
    return require(impl_, "getRobotHealth")->getRobotHealth();
}

void SystemResource::clearRobotHealth(int errorId) const
{
    require(impl_, "clearRobotHealth")->clearRobotHealth(errorId);
}

bool SystemResource::configureNetwork(system_resource::NetworkMode mode,
                                      const std::map<std::string, std::string>& options) const
{
    return require(impl_, "configureNetwork")->configureNetwork(mode, options);
}

system_resource::NetworkStatus SystemResource::getNetworkStatus() const
{
    return require(impl_, "getNetworkStatus")->getNetworkStatus();
}

// The result has the same unsigned type as the token that refreshHeartBeat and stopHeartBeat take,
// so keep it for those calls rather than the timeout.
unsigned int SystemResource::startHeartBeat(int timeout) const
{
    return require(impl_, "startHeartBeat")->startHeartBeat(timeout);
}

void SystemResource::refreshHeartBeat(unsigned int token) const
{
    require(impl_, "refreshHeartBeat")->refreshHeartBeat(token);
}

void SystemResource::stopHeartBeat(unsigned int token) const
{
    require(impl_, "stopHeartBeat")->stopHeartBeat(token);
}

void SystemResource::voiceRespond() const
{
    require(impl_, "voiceRespond")->voiceRespond();
}

// This overload takes the image bytes themselves; the std::string overload takes a file path.
// Image data held in a std::string would therefore select the path overload.
void SystemResource::startFirmwareUpgrade(const std::vector<std::uint8_t>& image) const
{
    require(impl_, "startFirmwareUpgrade")->startFirmwareUpgrade(image);
}

void SystemResource::startFirmwareUpgrade(const std::string& filePath) const
{
    require(impl_, "startFirmwareUpgrade")->startFirmwareUpgrade(filePath);
}

void SystemResource::publishDepthCamFrame(int sensorId, const message::depth_camera::DepthCameraFrame& frame) const
{
    require(impl_, "publishDepthCamFrame")->publishDepthCamFrame(sensorId, frame);
}

}} // namespace kova::features
