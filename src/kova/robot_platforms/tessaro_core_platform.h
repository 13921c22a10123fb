#pragma once

#include <kova/actions/move_action.h>
#include <kova/actions/sweep_move_action.h>
#include <kova/core/robot_platform.h>
#include <kova/features/artifact_provider.h>
#include <kova/features/impact_sensor.h>
#include <kova/features/location_provider.h>
#include <kova/features/motion_planner.h>
#include <kova/features/statistics_provider.h>
#include <kova/features/sweep_motion_planner.h>
#include <kova/features/system_resource.h>
#include <kova/message/depth_camera/depth_camera_frame.h>
#include <kova/robot_platforms/objects/layered_map.h>
#include <kova/robot_platforms/objects/move_action_info.h>
#include <kova/robot_platforms/objects/update_info.h>
#include <kova/robot_platforms/objects/update_progress.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms {

namespace detail {
class TessaroTcpClient;
class TessaroCorePlatformImpl;
} // namespace detail

// The robot reached over the controller's TCP protocol: one handle whose static connect
// makes the connection and whose operations serve every feature of the robot. Copies share
// one implementation, one client and one connection. Every operation but connect and
// getSDKVersion needs a handle returned by connect; each blocks until its request completes
// or its wait runs out, and passes the feature's exceptions through. After disconnect every
// request fails at once with ConnectionFailException.
class TessaroCorePlatform : public core::RobotPlatform
{
public:
    TessaroCorePlatform();
    explicit TessaroCorePlatform(const boost::shared_ptr<core::detail::RobotPlatformImpl>& impl);
    TessaroCorePlatform(const TessaroCorePlatform& other);
    ~TessaroCorePlatform();
    TessaroCorePlatform& operator=(const TessaroCorePlatform& other);

    // A new platform with its own client, connected to host:port within timeoutMs.
    // ConnectionTimeOutException "connection timeout" when the link is not up in time,
    // ConnectionFailException when the peer cannot be resolved or reached, or at once, with
    // nothing resolved, for an empty host or a port outside 1 to 65535; on any failure
    // the new implementation and its client are gone before the exception arrives.
    static TessaroCorePlatform connect(const std::string& host, int port, int timeoutMs);
    void disconnect() const;
    boost::shared_ptr<detail::TessaroTcpClient> getClient() const;
    // "2.5.0_dev", without a request, on any handle.
    std::string getSDKVersion() const;

    features::ArtifactProvider getArtifactProvider() const;
    features::LocationProvider getLocationProvider() const;
    features::MotionPlanner getMotionPlanner() const;
    // Empty when the motion planner is no sweep planner.
    features::SweepMotionPlanner getSweepMotionPlanner() const;
    features::SystemResource getSystemResource() const;
    features::ImpactSensor getImpactSensor() const;
    features::StatisticsProvider getStatisticsProvider() const;

    // Artifact provider.
    std::vector<core::Line> getLines(features::artifact_provider::ArtifactUsage usage) const;
    bool addLine(features::artifact_provider::ArtifactUsage usage, const core::Line& line) const;
    bool addLines(features::artifact_provider::ArtifactUsage usage, const std::vector<core::Line>& lines) const;
    bool removeLineById(features::artifact_provider::ArtifactUsage usage, unsigned int segmentId) const;
    bool clearLines(features::artifact_provider::ArtifactUsage usage) const;
    bool moveLine(features::artifact_provider::ArtifactUsage usage, const core::Line& line) const;
    bool moveLines(features::artifact_provider::ArtifactUsage usage, const std::vector<core::Line>& lines) const;
    std::vector<core::Line> getWalls() const;
    bool addWall(const core::Line& wall) const;
    // True without a request for an empty list.
    bool addWalls(const std::vector<core::Line>& walls) const;
    bool clearWallById(unsigned int segmentId) const;
    bool clearWalls() const;

    // Location provider.
    std::vector<features::location_provider::MapType> getAvailableMaps() const;
    features::location_provider::Map getMap(features::location_provider::MapType type, core::Rectangle area,
                                            features::location_provider::MapKind kind) const;
    bool setMap(const features::location_provider::Map& map, features::location_provider::MapType type,
                features::location_provider::MapKind kind, bool partially) const;
    bool setMapAndPose(const core::Pose& pose, const features::location_provider::Map& map,
                       features::location_provider::MapType type, features::location_provider::MapKind kind,
                       bool partially) const;
    core::Rectangle getKnownArea(features::location_provider::MapType type,
                                 features::location_provider::MapKind kind) const;
    bool clearMap() const;
    bool clearMap(features::location_provider::MapKind kind) const;
    core::Location getLocation() const;
    core::Pose getPose() const;
    bool setPose(const core::Pose& pose) const;
    bool getMapLocalization() const;
    bool setMapLocalization(bool enable) const;
    bool getMapUpdate(features::location_provider::MapKind kind) const;
    bool setMapUpdate(bool enable, features::location_provider::MapKind kind) const;
    int getLocalizationQuality() const;
    features::location_provider::PointPDF getAuxLocation() const;
    core::Pose getHomePose() const;
    bool setHomePose(core::Pose pose) const;
    features::location_provider::AuxLocalizationStatus getAuxLocalizationStatus(
        features::location_provider::AuxLocalizationSource source) const;

    // Motion planner.
    actions::MoveAction moveTo(const std::vector<core::Location>& locations, bool appending, bool isMilestone) const;
    actions::MoveAction moveTo(const core::Location& location, bool appending, bool isMilestone) const;
    actions::MoveAction moveTo(const std::vector<core::Location>& locations,
                               const features::motion_planner::MoveOptions& options, float yaw) const;
    actions::MoveAction moveTo(const core::Location& location, const features::motion_planner::MoveOptions& options,
                               float yaw) const;
    actions::MoveAction moveBy(const core::Direction& direction) const;
    actions::MoveAction moveBy(const core::Direction& direction,
                               const features::motion_planner::MoveOptions& options) const;
    actions::MoveAction moveBy(float theta, const features::motion_planner::MoveOptions& options) const;
    actions::MoveAction rotateTo(const core::Rotation& rotation) const;
    actions::MoveAction rotateTo(const core::Rotation& rotation,
                                 const features::motion_planner::MoveOptions& options) const;
    actions::MoveAction rotate(const core::Rotation& rotation) const;
    actions::MoveAction rotate(const core::Rotation& rotation,
                               const features::motion_planner::MoveOptions& options) const;
    actions::MoveAction recoverLocalization(const core::Rectangle& area,
                                            const features::motion_planner::RecoverLocalizationOptions& options) const;
    actions::MoveAction getCurrentAction() const;
    features::motion_planner::Path searchPath(const core::Location& location) const;
    features::motion_planner::Path getRobotTrack(int count) const;

    // Sweep motion planner: UnauthorizedRequestException "Unauthorized request", without a
    // request, when the platform has no sweep planner.
    actions::SweepMoveAction startSweep() const;
    actions::SweepMoveAction sweepSpot(const core::Location& location) const;
    actions::MoveAction goHome() const;
    float getSweepArea() const;

    // System resource.
    int getBatteryPercentage() const;
    bool getBatteryIsCharging() const;
    bool getDCIsConnected() const;
    features::system_resource::PowerStatus getPowerStatus() const;
    void wakeUp() const;
    int getBoardTemperature() const;
    std::string getVtmVersion() const;
    features::system_resource::LaserScan getLaserScan() const;
    bool restartModule(features::system_resource::RestartMode mode) const;
    bool setSystemParameter(const std::string& param, const std::string& value) const;
    std::string getSystemParameter(const std::string& param) const;
    features::system_resource::DeviceInfo getDeviceInfo() const;
    features::system_resource::BaseHealthInfo getRobotHealth() const;
    void clearRobotHealth(int errorId) const;
    // False without a request for mode 1 without a non-empty "ssid".
    bool configureNetwork(features::system_resource::NetworkMode mode,
                          const std::map<std::string, std::string>& options) const;
    features::system_resource::NetworkStatus getNetworkStatus() const;
    unsigned int startHeartBeat(int timeout) const;
    void refreshHeartBeat(unsigned int token) const;
    void stopHeartBeat(unsigned int token) const;
    void voiceRespond() const;
    void startFirmwareUpgrade(const std::string& filePath) const;
    void publishDepthCamFrame(int sensorId, const message::depth_camera::DepthCameraFrame& frame) const;

    // Impact sensor.
    bool getSensors(std::vector<features::impact_sensor::ImpactSensorInfo>& sensors) const;
    bool getSensorValues(std::map<int, features::impact_sensor::ImpactSensorValue>& values) const;
    bool getSensorValues(const std::vector<int>& sensorIds,
                         std::vector<features::impact_sensor::ImpactSensorValue>& values) const;
    bool getSensorValue(int sensorId, features::impact_sensor::ImpactSensorValue& value) const;

    // Statistics provider.
    int getStatisticInt() const;
    float getStatisticFloat() const;

    // Firmware update.
    detail::objects::UpdateInfo getUpdateInfo() const;
    bool startFirmwareUpdate() const;
    detail::objects::UpdateProgress getUpdateProgress() const;

    // The robot's explore map, walls, tracks, points map and home pose as a layered map.
    objects::LayeredMap getLayeredMap() const;
    // Sets the pose, then writes each recognised layer; false when the robot refused the
    // pose (nothing else is sent) or any write. InvalidArgumentsException, before any
    // request, for a malformed layered map.
    bool setLayeredMap(const objects::LayeredMap& layeredMap, const core::Pose& pose) const;

private:
    // The implementation for `operation`; std::logic_error on an empty handle.
    boost::shared_ptr<detail::TessaroCorePlatformImpl> impl(const char* operation) const;
};

// The action of an action record over the platform's client, whose later requests go
// through that client.
actions::MoveAction createActionFromInfo(TessaroCorePlatform platform, const detail::objects::MoveActionInfo& info);

}} // namespace kova::robot_platforms
