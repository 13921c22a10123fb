#pragma once

#include <kova/core/feature.h>
#include <kova/features/system_resource/detail/system_resource_impl.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kova { namespace features {

// Handle of the system resource feature; copies share the implementation. Each operation
// is one request to the robot, except as noted; a false answer is the robot's, not an error.
class SystemResource : public core::Feature
{
public:
    SystemResource();
    explicit SystemResource(const boost::shared_ptr<detail::SystemResourceImpl>& impl);
    SystemResource(const SystemResource& other);
    SystemResource& operator=(const SystemResource& other);
    ~SystemResource();

    int getBatteryPercentage() const;
    bool getBatteryIsCharging() const;
    bool getDCIsConnected() const;
    // A robot without a power report answers from its system resource record (docking 1
    // or 2, sleep mode and power stage unknown): a second request.
    system_resource::PowerStatus getPowerStatus() const;
    void wakeUp() const;
    int getBoardTemperature() const;
    // The version text alone.
    std::string getVtmVersion() const;
    system_resource::LaserScan getLaserScan() const;
    bool restartModule(system_resource::RestartMode mode) const;
    bool setSystemParameter(const std::string& param, const std::string& value) const;
    std::string getSystemParameter(const std::string& param) const;
    system_resource::DeviceInfo getDeviceInfo() const;
    system_resource::BaseHealthInfo getRobotHealth() const;
    void clearRobotHealth(int errorId) const;
    bool configureNetwork(system_resource::NetworkMode mode,
                          const std::map<std::string, std::string>& options) const;
    system_resource::NetworkStatus getNetworkStatus() const;
    unsigned int startHeartBeat(int timeout) const;
    void refreshHeartBeat(unsigned int token) const;
    void stopHeartBeat(unsigned int token) const;
    void voiceRespond() const;
    void startFirmwareUpgrade(const std::vector<std::uint8_t>& image) const;
    // Sends the whole file as the image. A file that cannot be read throws
    // InvalidArgumentsException naming it, and nothing is sent.
    void startFirmwareUpgrade(const std::string& filePath) const;
    // Takes frames in pairs: a frame arriving within 1000 ms of the stored one is merged
    // with it, and the flattened scan is published on "sensors/<sensorId>/flatten_depth_camera_scan";
    // any other frame is stored and nothing is sent. A frame whose sizes do not hold together,
    // or whose sizes differ from the stored one's, throws std::runtime_error. One thread at
    // a time.
    void publishDepthCamFrame(int sensorId, const message::depth_camera::DepthCameraFrame& frame) const;
};

}} // namespace kova::features
