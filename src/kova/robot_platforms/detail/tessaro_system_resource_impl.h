#pragma once

#include <kova/features/system_resource/detail/system_resource_impl.h>
#include <kova/robot_platforms/detail/depth_frame_accumulator.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>
#include <kova/robot_platforms/objects/system_resource_info.h>
#include <kova/system/util/clock.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace robot_platforms { namespace detail {

// The system resource over the controller client: one request per operation, waited for
// on the caller's thread, nothing cached. The depth-frame accumulator is not guarded:
// publishDepthCamFrame must be called from one thread at a time.
class TessaroSystemResourceImpl : public kova::features::detail::SystemResourceImpl
{
public:
    // `clock` times the depth frames (milliseconds of a monotonic clock).
    explicit TessaroSystemResourceImpl(boost::shared_ptr<TessaroAsyncClient> client,
                                       DepthFrameAccumulator::Clock clock = &kova::system::util::steadyClockNowMs);
    ~TessaroSystemResourceImpl() override;

    bool getFirstFlag() override;
    bool getSecondFlag() override;

    int getBatteryPercentage() override;
    bool getBatteryIsCharging() override;
    bool getDCIsConnected() override;
    // Falls back on the system resource record when the controller does not know the
    // command (UnsupportedCommandException); every other failure passes.
    kova::features::system_resource::PowerStatus getPowerStatus() override;
    void wakeUp() override;
    int getBoardTemperature() override;
    std::string getVtmVersion() override;
    kova::features::system_resource::LaserScan getLaserScan() override;
    bool restartModule(kova::features::system_resource::RestartMode mode) override;
    bool setSystemParameter(const std::string& param, const std::string& value) override;
    std::string getSystemParameter(const std::string& param) override;
    kova::features::system_resource::DeviceInfo getDeviceInfo() override;
    void startCalibration(kova::features::system_resource::CalibrationType type) override;
    kova::features::system_resource::BaseHealthInfo getRobotHealth() override;
    void clearRobotHealth(int errorId) override;
    bool configureNetwork(kova::features::system_resource::NetworkMode mode,
                          const std::map<std::string, std::string>& options) override;
    kova::features::system_resource::NetworkStatus getNetworkStatus() override;
    unsigned int startHeartBeat(int timeout) override;
    void refreshHeartBeat(unsigned int token) override;
    void stopHeartBeat(unsigned int token) override;
    std::string getBinaryConfig() override;
    std::string getRobotConfig() override;
    bool updateRobotConfig(const Json::Value& config) override;
    void voiceRespond() override;
    void startFirmwareUpgrade(const std::vector<std::uint8_t>& image) override;
    // Reads the file and hands it to the image form (through the virtual table).
    void startFirmwareUpgrade(const std::string& filePath) override;
    void publishDepthCamFrame(int sensorId, const kova::message::depth_camera::DepthCameraFrame& frame) override;

protected:
    // The feature's client, shared with the platform's other features.
    boost::shared_ptr<TessaroAsyncClient> client_;

private:
    objects::SystemResourceInfo getSystemResourceInfo();

    DepthFrameAccumulator accumulator_;
};

}}} // namespace kova::robot_platforms::detail
