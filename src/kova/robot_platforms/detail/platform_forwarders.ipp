// The operations both platforms share, written once: each finds the platform's
// implementation (std::logic_error on an empty handle) and hands the call to its feature.
// Included at file scope by tessaro_core_platform.cpp and tessaro_agent_platform.cpp, each
// after it names its class `ForwardingPlatform` (in kova::robot_platforms) and defines
// KOVA_FORWARDING_PLATFORM_NAME, the class's qualified name (the sweep guards' throw site).

#include <kova/robot_platforms/detail/layered_map_conversion.h>
#include <kova/robot_platforms/detail/platform_guards.h>
#include <kova/robot_platforms/detail/tessaro_action_factory.h>

namespace kova { namespace robot_platforms {

namespace ap = features::artifact_provider;
namespace is = features::impact_sensor;
namespace lp = features::location_provider;
namespace mp = features::motion_planner;
namespace sr = features::system_resource;

void ForwardingPlatform::disconnect() const
{
    impl("disconnect")->disconnect();
}

std::string ForwardingPlatform::getSDKVersion() const
{
    return "2.5.0_dev";
}

features::ArtifactProvider ForwardingPlatform::getArtifactProvider() const
{
    return impl("getArtifactProvider")->getArtifactProvider();
}

features::LocationProvider ForwardingPlatform::getLocationProvider() const
{
    return impl("getLocationProvider")->getLocationProvider();
}

features::MotionPlanner ForwardingPlatform::getMotionPlanner() const
{
    return impl("getMotionPlanner")->getMotionPlanner();
}

features::SweepMotionPlanner ForwardingPlatform::getSweepMotionPlanner() const
{
    return impl("getSweepMotionPlanner")->getSweepMotionPlanner();
}

features::SystemResource ForwardingPlatform::getSystemResource() const
{
    return impl("getSystemResource")->getSystemResource();
}

features::ImpactSensor ForwardingPlatform::getImpactSensor() const
{
    return impl("getImpactSensor")->getImpactSensor();
}

actions::MoveAction ForwardingPlatform::moveTo(const std::vector<core::Location>& locations, bool appending,
                                                bool isMilestone) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(locations, appending, isMilestone);
}

actions::MoveAction ForwardingPlatform::moveTo(const core::Location& location, bool appending,
                                                bool isMilestone) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(location, appending, isMilestone);
}

actions::MoveAction ForwardingPlatform::moveTo(const std::vector<core::Location>& locations,
                                                const mp::MoveOptions& options, float yaw) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(locations, options, yaw);
}

actions::MoveAction ForwardingPlatform::moveTo(const core::Location& location,
                                                const mp::MoveOptions& options, float yaw) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(location, options, yaw);
}

actions::MoveAction ForwardingPlatform::moveBy(const core::Direction& direction) const
{
    return impl("moveBy")->getMotionPlanner().moveBy(direction);
}

actions::MoveAction ForwardingPlatform::moveBy(const core::Direction& direction,
                                                const mp::MoveOptions& options) const
{
    return impl("moveBy")->getMotionPlanner().moveBy(direction, options);
}

actions::MoveAction ForwardingPlatform::moveBy(float theta, const mp::MoveOptions& options) const
{
    return impl("moveBy")->getMotionPlanner().moveBy(theta, options);
}

actions::MoveAction ForwardingPlatform::rotateTo(const core::Rotation& rotation) const
{
    return impl("rotateTo")->getMotionPlanner().rotateTo(rotation);
}

actions::MoveAction ForwardingPlatform::rotateTo(const core::Rotation& rotation,
                                                  const mp::MoveOptions& options) const
{
    return impl("rotateTo")->getMotionPlanner().rotateTo(rotation, options);
}

actions::MoveAction ForwardingPlatform::rotate(const core::Rotation& rotation) const
{
    return impl("rotate")->getMotionPlanner().rotate(rotation);
}

actions::MoveAction ForwardingPlatform::rotate(const core::Rotation& rotation,
                                                const mp::MoveOptions& options) const
{
    return impl("rotate")->getMotionPlanner().rotate(rotation, options);
}

actions::MoveAction ForwardingPlatform::recoverLocalization(const core::Rectangle& area,
                                                             const mp::RecoverLocalizationOptions& options) const
{
    return impl("recoverLocalization")->getMotionPlanner().recoverLocalization(area, options);
}

actions::MoveAction ForwardingPlatform::getCurrentAction() const
{
    return impl("getCurrentAction")->getMotionPlanner().getCurrentAction();
}

mp::Path ForwardingPlatform::searchPath(const core::Location& location) const
{
    return impl("searchPath")->getMotionPlanner().searchPath(location);
}

mp::Path ForwardingPlatform::getRobotTrack(int count) const
{
    return impl("getRobotTrack")->getMotionPlanner().getRobotTrack(count);
}

std::vector<lp::MapType> ForwardingPlatform::getAvailableMaps() const
{
    return impl("getAvailableMaps")->getLocationProvider().getAvailableMaps();
}

lp::Map ForwardingPlatform::getMap(lp::MapType type, core::Rectangle area, lp::MapKind kind) const
{
    return impl("getMap")->getLocationProvider().getMap(type, area, kind);
}

bool ForwardingPlatform::setMap(const lp::Map& map, lp::MapType type, lp::MapKind kind, bool partially) const
{
    return impl("setMap")->getLocationProvider().setMap(map, type, kind, partially);
}

bool ForwardingPlatform::setMapAndPose(const core::Pose& pose, const lp::Map& map, lp::MapType type,
                                        lp::MapKind kind, bool partially) const
{
    return impl("setMapAndPose")->getLocationProvider().setMapAndPose(pose, map, type, kind, partially);
}

core::Rectangle ForwardingPlatform::getKnownArea(lp::MapType type, lp::MapKind kind) const
{
    return impl("getKnownArea")->getLocationProvider().getKnownArea(type, kind);
}

bool ForwardingPlatform::clearMap() const
{
    return impl("clearMap")->getLocationProvider().clearMap();
}

bool ForwardingPlatform::clearMap(lp::MapKind kind) const
{
    return impl("clearMap")->getLocationProvider().clearMap(kind);
}

core::Location ForwardingPlatform::getLocation() const
{
    return impl("getLocation")->getLocationProvider().getLocation();
}

core::Pose ForwardingPlatform::getPose() const
{
    return impl("getPose")->getLocationProvider().getPose();
}

bool ForwardingPlatform::setPose(const core::Pose& pose) const
{
    return impl("setPose")->getLocationProvider().setPose(pose);
}

bool ForwardingPlatform::getMapLocalization() const
{
    return impl("getMapLocalization")->getLocationProvider().getMapLocalization();
}

bool ForwardingPlatform::setMapLocalization(bool enable) const
{
    return impl("setMapLocalization")->getLocationProvider().setMapLocalization(enable);
}

bool ForwardingPlatform::getMapUpdate(lp::MapKind kind) const
{
    return impl("getMapUpdate")->getLocationProvider().getMapUpdate(kind);
}

bool ForwardingPlatform::setMapUpdate(bool enable, lp::MapKind kind) const
{
    return impl("setMapUpdate")->getLocationProvider().setMapUpdate(enable, kind);
}

int ForwardingPlatform::getLocalizationQuality() const
{
    return impl("getLocalizationQuality")->getLocationProvider().getLocalizationQuality();
}

lp::PointPDF ForwardingPlatform::getAuxLocation() const
{
    return impl("getAuxLocation")->getLocationProvider().getAuxLocation();
}

core::Pose ForwardingPlatform::getHomePose() const
{
    return impl("getHomePose")->getLocationProvider().getHomePose();
}

bool ForwardingPlatform::setHomePose(core::Pose pose) const
{
    return impl("setHomePose")->getLocationProvider().setHomePose(pose);
}

std::vector<core::Line> ForwardingPlatform::getLines(ap::ArtifactUsage usage) const
{
    return impl("getLines")->getArtifactProvider().getLines(usage);
}

bool ForwardingPlatform::addLine(ap::ArtifactUsage usage, const core::Line& line) const
{
    return impl("addLine")->getArtifactProvider().addLine(usage, line);
}

bool ForwardingPlatform::addLines(ap::ArtifactUsage usage, const std::vector<core::Line>& lines) const
{
    return impl("addLines")->getArtifactProvider().addLines(usage, lines);
}

bool ForwardingPlatform::removeLineById(ap::ArtifactUsage usage, unsigned int segmentId) const
{
    return impl("removeLineById")->getArtifactProvider().removeLineById(usage, segmentId);
}

bool ForwardingPlatform::clearLines(ap::ArtifactUsage usage) const
{
    return impl("clearLines")->getArtifactProvider().clearLines(usage);
}

bool ForwardingPlatform::moveLine(ap::ArtifactUsage usage, const core::Line& line) const
{
    return impl("moveLine")->getArtifactProvider().moveLine(usage, line);
}

bool ForwardingPlatform::moveLines(ap::ArtifactUsage usage, const std::vector<core::Line>& lines) const
{
    return impl("moveLines")->getArtifactProvider().moveLines(usage, lines);
}

std::vector<core::Line> ForwardingPlatform::getWalls() const
{
    return impl("getWalls")->getArtifactProvider().getWalls();
}

bool ForwardingPlatform::addWall(const core::Line& wall) const
{
    return impl("addWall")->getArtifactProvider().addWall(wall);
}

bool ForwardingPlatform::addWalls(const std::vector<core::Line>& walls) const
{
    const auto platform = impl("addWalls");
    if (walls.empty())
        return true;
    return platform->getArtifactProvider().addWalls(walls);
}

bool ForwardingPlatform::clearWallById(unsigned int segmentId) const
{
    return impl("clearWallById")->getArtifactProvider().clearWallById(segmentId);
}

bool ForwardingPlatform::clearWalls() const
{
    return impl("clearWalls")->getArtifactProvider().clearWalls();
}

int ForwardingPlatform::getBatteryPercentage() const
{
    return impl("getBatteryPercentage")->getSystemResource().getBatteryPercentage();
}

bool ForwardingPlatform::getBatteryIsCharging() const
{
    return impl("getBatteryIsCharging")->getSystemResource().getBatteryIsCharging();
}

bool ForwardingPlatform::getDCIsConnected() const
{
    return impl("getDCIsConnected")->getSystemResource().getDCIsConnected();
}

sr::PowerStatus ForwardingPlatform::getPowerStatus() const
{
    return impl("getPowerStatus")->getSystemResource().getPowerStatus();
}

void ForwardingPlatform::wakeUp() const
{
    impl("wakeUp")->getSystemResource().wakeUp();
}

int ForwardingPlatform::getBoardTemperature() const
{
    return impl("getBoardTemperature")->getSystemResource().getBoardTemperature();
}

std::string ForwardingPlatform::getVtmVersion() const
{
    return impl("getVtmVersion")->getSystemResource().getVtmVersion();
}

sr::LaserScan ForwardingPlatform::getLaserScan() const
{
    return impl("getLaserScan")->getSystemResource().getLaserScan();
}

bool ForwardingPlatform::restartModule(sr::RestartMode mode) const
{
    return impl("restartModule")->getSystemResource().restartModule(mode);
}

bool ForwardingPlatform::setSystemParameter(const std::string& param, const std::string& value) const
{
    return impl("setSystemParameter")->getSystemResource().setSystemParameter(param, value);
}

std::string ForwardingPlatform::getSystemParameter(const std::string& param) const
{
    return impl("getSystemParameter")->getSystemResource().getSystemParameter(param);
}

sr::DeviceInfo ForwardingPlatform::getDeviceInfo() const
{
    return impl("getDeviceInfo")->getSystemResource().getDeviceInfo();
}

sr::BaseHealthInfo ForwardingPlatform::getRobotHealth() const
{
    return impl("getRobotHealth")->getSystemResource().getRobotHealth();
}

void ForwardingPlatform::clearRobotHealth(int errorId) const
{
    impl("clearRobotHealth")->getSystemResource().clearRobotHealth(errorId);
}

bool ForwardingPlatform::configureNetwork(sr::NetworkMode mode, const std::map<std::string,
                                           std::string>& options) const
{
    const auto platform = impl("configureNetwork");
    if (!detail::networkOptionsAccepted(mode, options))
        return false;
    return platform->getSystemResource().configureNetwork(mode, options);
}

sr::NetworkStatus ForwardingPlatform::getNetworkStatus() const
{
    return impl("getNetworkStatus")->getSystemResource().getNetworkStatus();
}

unsigned int ForwardingPlatform::startHeartBeat(int timeout) const
{
    return impl("startHeartBeat")->getSystemResource().startHeartBeat(timeout);
}

void ForwardingPlatform::refreshHeartBeat(unsigned int token) const
{
    impl("refreshHeartBeat")->getSystemResource().refreshHeartBeat(token);
}

void ForwardingPlatform::stopHeartBeat(unsigned int token) const
{
    impl("stopHeartBeat")->getSystemResource().stopHeartBeat(token);
}

void ForwardingPlatform::voiceRespond() const
{
    impl("voiceRespond")->getSystemResource().voiceRespond();
}

bool ForwardingPlatform::getSensors(std::vector<is::ImpactSensorInfo>& sensors) const
{
    return impl("getSensors")->getImpactSensor().getSensors(sensors);
}

bool ForwardingPlatform::getSensorValues(std::map<int, is::ImpactSensorValue>& values) const
{
    return impl("getSensorValues")->getImpactSensor().getSensorValues(values);
}

bool ForwardingPlatform::getSensorValues(const std::vector<int>& sensorIds,
                                          std::vector<is::ImpactSensorValue>& values) const
{
    return impl("getSensorValues")->getImpactSensor().getSensorValues(sensorIds, values);
}

bool ForwardingPlatform::getSensorValue(int sensorId, is::ImpactSensorValue& value) const
{
    return impl("getSensorValue")->getImpactSensor().getSensorValue(sensorId, value);
}

actions::SweepMoveAction ForwardingPlatform::startSweep() const
{
    return detail::requireSweepPlanner(impl("startSweep")->getSweepMotionPlanner(), __FILE__,
                                       KOVA_FORWARDING_PLATFORM_NAME "::startSweep", __LINE__)
        .startSweep();
}

actions::SweepMoveAction ForwardingPlatform::sweepSpot(const core::Location& location) const
{
    return detail::requireSweepPlanner(impl("sweepSpot")->getSweepMotionPlanner(), __FILE__,
                                       KOVA_FORWARDING_PLATFORM_NAME "::sweepSpot", __LINE__)
        .sweepSpot(location);
}

actions::MoveAction ForwardingPlatform::goHome() const
{
    return detail::requireSweepPlanner(impl("goHome")->getSweepMotionPlanner(), __FILE__,
                                       KOVA_FORWARDING_PLATFORM_NAME "::goHome", __LINE__)
        .goHome();
}

float ForwardingPlatform::getSweepArea() const
{
    return detail::requireSweepPlanner(impl("getSweepArea")->getSweepMotionPlanner(), __FILE__,
                                       KOVA_FORWARDING_PLATFORM_NAME "::getSweepArea", __LINE__)
        .getSweepArea();
}

detail::objects::UpdateInfo ForwardingPlatform::getUpdateInfo() const
{
    return impl("getUpdateInfo")->getUpdateInfo();
}

bool ForwardingPlatform::startFirmwareUpdate() const
{
    return impl("startFirmwareUpdate")->startFirmwareUpdate();
}

detail::objects::UpdateProgress ForwardingPlatform::getUpdateProgress() const
{
    return impl("getUpdateProgress")->getUpdateProgress();
}

objects::LayeredMap ForwardingPlatform::getLayeredMap() const
{
    impl("getLayeredMap"); // an empty handle fails here, before the conversion
    return detail::buildLayeredMap(*this);
}

bool ForwardingPlatform::setLayeredMap(const objects::LayeredMap& layeredMap, const core::Pose& pose) const
{
    impl("setLayeredMap"); // an empty handle fails here, before the conversion
    return detail::applyLayeredMap(*this, layeredMap, pose);
}

actions::MoveAction createActionFromInfo(ForwardingPlatform platform, const detail::objects::MoveActionInfo& info)
{
    const boost::shared_ptr<detail::TessaroAsyncClient> client = platform.getClient();
    return detail::createActionFromInfo(client, info);
}

}} // namespace kova::robot_platforms
