#pragma once

#include <kova/core/detail/feature_impl.h>
#include <kova/features/system_resource/base_health_info.h>
#include <kova/features/system_resource/calibration_type.h>
#include <kova/features/system_resource/device_info.h>
#include <kova/features/system_resource/laser_scan.h>
#include <kova/features/system_resource/network_mode.h>
#include <kova/features/system_resource/network_status.h>
#include <kova/features/system_resource/power_status.h>
#include <kova/features/system_resource/restart_mode.h>
#include <kova/message/depth_camera/depth_camera_frame.h>

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kova { namespace features { namespace detail {

// Interface of the system resource feature: the robot's power, device information, sensors, parameters and firmware.
class SystemResourceImpl : public core::detail::FeatureImpl
{
public:
    SystemResourceImpl();
    ~SystemResourceImpl() override;

    std::string getName() override;
    std::string getDescription() override;
    std::vector<std::string> getStringList() override;

    virtual int getBatteryPercentage() = 0;
    virtual bool getBatteryIsCharging() = 0;
    virtual bool getDCIsConnected() = 0;
    virtual system_resource::PowerStatus getPowerStatus() = 0;
    virtual void wakeUp() = 0;
    virtual int getBoardTemperature() = 0;
    virtual std::string getVtmVersion() = 0;
    virtual system_resource::LaserScan getLaserScan() = 0;
    virtual bool restartModule(system_resource::RestartMode mode) = 0;
    virtual bool setSystemParameter(const std::string& param, const std::string& value) = 0;
    virtual std::string getSystemParameter(const std::string& param) = 0;
    virtual system_resource::DeviceInfo getDeviceInfo() = 0;
    virtual void startCalibration(system_resource::CalibrationType type) = 0;
    virtual system_resource::BaseHealthInfo getRobotHealth() = 0;
    virtual void clearRobotHealth(int errorId) = 0;
    virtual bool configureNetwork(system_resource::NetworkMode mode,
                                  const std::map<std::string, std::string>& options) = 0;
    virtual system_resource::NetworkStatus getNetworkStatus() = 0;
    virtual unsigned int startHeartBeat(int timeout) = 0;
    virtual void refreshHeartBeat(unsigned int token) = 0;
    virtual void stopHeartBeat(unsigned int token) = 0;
    virtual std::string getBinaryConfig() = 0;
    virtual std::string getRobotConfig() = 0;
    virtual bool updateRobotConfig(const Json::Value& config) = 0;
    virtual void voiceRespond() = 0;
    virtual void startFirmwareUpgrade(const std::vector<std::uint8_t>& image) = 0;
    virtual void startFirmwareUpgrade(const std::string& filePath) = 0;
    virtual void publishDepthCamFrame(int sensorId, const message::depth_camera::DepthCameraFrame& frame) = 0;
};

}}} // namespace kova::features::detail
