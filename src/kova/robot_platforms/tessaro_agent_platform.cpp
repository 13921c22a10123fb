#include <kova/robot_platforms/tessaro_agent_platform.h>

#include <kova/robot_platforms/detail/layered_map_conversion.h>
#include <kova/robot_platforms/detail/platform_guards.h>
#include <kova/robot_platforms/detail/tessaro_action_factory.h>
#include <kova/robot_platforms/detail/tessaro_agent_platform_impl.h>
#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/system/detail/require_impl.h>

#include <boost/make_shared.hpp>

#include <utility>

namespace kova { namespace robot_platforms {

TessaroAgentPlatform::TessaroAgentPlatform(boost::shared_ptr<detail::TessaroAgentPlatformImpl> impl)
    : impl_(std::move(impl))
{
}
TessaroAgentPlatform::TessaroAgentPlatform(const TessaroAgentPlatform& other) = default;
TessaroAgentPlatform::~TessaroAgentPlatform() = default;
TessaroAgentPlatform& TessaroAgentPlatform::operator=(const TessaroAgentPlatform& other) = default;

boost::shared_ptr<detail::TessaroAgentPlatformImpl> TessaroAgentPlatform::impl(const char* operation) const
{
    return system::detail::requireImpl<detail::TessaroAgentPlatformImpl>(impl_, "TessaroAgentPlatform", operation);
}

TessaroAgentPlatform TessaroAgentPlatform::connect(const std::string& host, int port)
{
    const boost::shared_ptr<detail::TessaroAgentPlatformImpl> platform =
        boost::make_shared<detail::TessaroAgentPlatformImpl>();
    platform->connect(host, port);
    return TessaroAgentPlatform(platform);
}

void TessaroAgentPlatform::disconnect() const
{
    impl("disconnect")->disconnect();
}

boost::shared_ptr<detail::TessaroHttpsClient> TessaroAgentPlatform::getClient() const
{
    return impl("getClient")->getClient();
}

std::string TessaroAgentPlatform::getSDKVersion() const
{
    return "2.5.0_dev";
}

features::ArtifactProvider TessaroAgentPlatform::getArtifactProvider() const
{
    return impl("getArtifactProvider")->getArtifactProvider();
}

features::LocationProvider TessaroAgentPlatform::getLocationProvider() const
{
    return impl("getLocationProvider")->getLocationProvider();
}

features::MotionPlanner TessaroAgentPlatform::getMotionPlanner() const
{
    return impl("getMotionPlanner")->getMotionPlanner();
}

features::SweepMotionPlanner TessaroAgentPlatform::getSweepMotionPlanner() const
{
    return impl("getSweepMotionPlanner")->getSweepMotionPlanner();
}

features::SystemResource TessaroAgentPlatform::getSystemResource() const
{
    return impl("getSystemResource")->getSystemResource();
}

features::ImpactSensor TessaroAgentPlatform::getImpactSensor() const
{
    return impl("getImpactSensor")->getImpactSensor();
}

actions::MoveAction TessaroAgentPlatform::moveTo(const std::vector<core::Location>& locations, bool appending, bool isMilestone) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(locations, appending, isMilestone);
}

actions::MoveAction TessaroAgentPlatform::moveTo(const core::Location& location, bool appending, bool isMilestone) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(location, appending, isMilestone);
}

actions::MoveAction TessaroAgentPlatform::moveTo(const std::vector<core::Location>& locations, const features::motion_planner::MoveOptions& options, float yaw) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(locations, options, yaw);
}

actions::MoveAction TessaroAgentPlatform::moveTo(const core::Location& location, const features::motion_planner::MoveOptions& options, float yaw) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(location, options, yaw);
}

actions::MoveAction TessaroAgentPlatform::moveBy(const core::Direction& direction) const
{
    return impl("moveBy")->getMotionPlanner().moveBy(direction);
}

actions::MoveAction TessaroAgentPlatform::moveBy(const core::Direction& direction, const features::motion_planner::MoveOptions& options) const
{
    return impl("moveBy")->getMotionPlanner().moveBy(direction, options);
}

actions::MoveAction TessaroAgentPlatform::moveBy(float theta, const features::motion_planner::MoveOptions& options) const
{
    return impl("moveBy")->getMotionPlanner().moveBy(theta, options);
}

actions::MoveAction TessaroAgentPlatform::rotateTo(const core::Rotation& rotation) const
{
    return impl("rotateTo")->getMotionPlanner().rotateTo(rotation);
}

actions::MoveAction TessaroAgentPlatform::rotateTo(const core::Rotation& rotation, const features::motion_planner::MoveOptions& options) const
{
    return impl("rotateTo")->getMotionPlanner().rotateTo(rotation, options);
}

actions::MoveAction TessaroAgentPlatform::rotate(const core::Rotation& rotation) const
{
    return impl("rotate")->getMotionPlanner().rotate(rotation);
}

actions::MoveAction TessaroAgentPlatform::rotate(const core::Rotation& rotation, const features::motion_planner::MoveOptions& options) const
{
    return impl("rotate")->getMotionPlanner().rotate(rotation, options);
}

actions::MoveAction TessaroAgentPlatform::recoverLocalization(const core::Rectangle& area, const features::motion_planner::RecoverLocalizationOptions& options) const
{
    return impl("recoverLocalization")->getMotionPlanner().recoverLocalization(area, options);
}

actions::MoveAction TessaroAgentPlatform::getCurrentAction() const
{
    return impl("getCurrentAction")->getMotionPlanner().getCurrentAction();
}

features::motion_planner::Path TessaroAgentPlatform::searchPath(const core::Location& location) const
{
    return impl("searchPath")->getMotionPlanner().searchPath(location);
}

features::motion_planner::Path TessaroAgentPlatform::getRobotTrack(int count) const
{
    return impl("getRobotTrack")->getMotionPlanner().getRobotTrack(count);
}

std::vector<features::location_provider::MapType> TessaroAgentPlatform::getAvailableMaps() const
{
    return impl("getAvailableMaps")->getLocationProvider().getAvailableMaps();
}

features::location_provider::Map TessaroAgentPlatform::getMap(features::location_provider::MapType type, core::Rectangle area, features::location_provider::MapKind kind) const
{
    return impl("getMap")->getLocationProvider().getMap(type, area, kind);
}

bool TessaroAgentPlatform::setMap(const features::location_provider::Map& map, features::location_provider::MapType type, features::location_provider::MapKind kind, bool partially) const
{
    return impl("setMap")->getLocationProvider().setMap(map, type, kind, partially);
}

bool TessaroAgentPlatform::setMapAndPose(const core::Pose& pose, const features::location_provider::Map& map, features::location_provider::MapType type, features::location_provider::MapKind kind, bool partially) const
{
    return impl("setMapAndPose")->getLocationProvider().setMapAndPose(pose, map, type, kind, partially);
}

core::Rectangle TessaroAgentPlatform::getKnownArea(features::location_provider::MapType type, features::location_provider::MapKind kind) const
{
    return impl("getKnownArea")->getLocationProvider().getKnownArea(type, kind);
}

bool TessaroAgentPlatform::clearMap() const
{
    return impl("clearMap")->getLocationProvider().clearMap();
}

bool TessaroAgentPlatform::clearMap(features::location_provider::MapKind kind) const
{
    return impl("clearMap")->getLocationProvider().clearMap(kind);
}

core::Location TessaroAgentPlatform::getLocation() const
{
    return impl("getLocation")->getLocationProvider().getLocation();
}

core::Pose TessaroAgentPlatform::getPose() const
{
    return impl("getPose")->getLocationProvider().getPose();
}

bool TessaroAgentPlatform::setPose(const core::Pose& pose) const
{
    return impl("setPose")->getLocationProvider().setPose(pose);
}

bool TessaroAgentPlatform::getMapLocalization() const
{
    return impl("getMapLocalization")->getLocationProvider().getMapLocalization();
}

bool TessaroAgentPlatform::setMapLocalization(bool enable) const
{
    return impl("setMapLocalization")->getLocationProvider().setMapLocalization(enable);
}

bool TessaroAgentPlatform::getMapUpdate(features::location_provider::MapKind kind) const
{
    return impl("getMapUpdate")->getLocationProvider().getMapUpdate(kind);
}

bool TessaroAgentPlatform::setMapUpdate(bool enable, features::location_provider::MapKind kind) const
{
    return impl("setMapUpdate")->getLocationProvider().setMapUpdate(enable, kind);
}

int TessaroAgentPlatform::getLocalizationQuality() const
{
    return impl("getLocalizationQuality")->getLocationProvider().getLocalizationQuality();
}

features::location_provider::PointPDF TessaroAgentPlatform::getAuxLocation() const
{
    return impl("getAuxLocation")->getLocationProvider().getAuxLocation();
}

core::Pose TessaroAgentPlatform::getHomePose() const
{
    return impl("getHomePose")->getLocationProvider().getHomePose();
}

bool TessaroAgentPlatform::setHomePose(core::Pose pose) const
{
    return impl("setHomePose")->getLocationProvider().setHomePose(pose);
}

std::vector<core::Line> TessaroAgentPlatform::getLines(features::artifact_provider::ArtifactUsage usage) const
{
    return impl("getLines")->getArtifactProvider().getLines(usage);
}

bool TessaroAgentPlatform::addLine(features::artifact_provider::ArtifactUsage usage, const core::Line& line) const
{
    return impl("addLine")->getArtifactProvider().addLine(usage, line);
}

bool TessaroAgentPlatform::addLines(features::artifact_provider::ArtifactUsage usage, const std::vector<core::Line>& lines) const
{
    return impl("addLines")->getArtifactProvider().addLines(usage, lines);
}

bool TessaroAgentPlatform::removeLineById(features::artifact_provider::ArtifactUsage usage, unsigned int segmentId) const
{
    return impl("removeLineById")->getArtifactProvider().removeLineById(usage, segmentId);
}

bool TessaroAgentPlatform::clearLines(features::artifact_provider::ArtifactUsage usage) const
{
    return impl("clearLines")->getArtifactProvider().clearLines(usage);
}

bool TessaroAgentPlatform::moveLine(features::artifact_provider::ArtifactUsage usage, const core::Line& line) const
{
    return impl("moveLine")->getArtifactProvider().moveLine(usage, line);
}

bool TessaroAgentPlatform::moveLines(features::artifact_provider::ArtifactUsage usage, const std::vector<core::Line>& lines) const
{
    return impl("moveLines")->getArtifactProvider().moveLines(usage, lines);
}

std::vector<core::Line> TessaroAgentPlatform::getWalls() const
{
    return impl("getWalls")->getArtifactProvider().getWalls();
}

bool TessaroAgentPlatform::addWall(const core::Line& wall) const
{
    return impl("addWall")->getArtifactProvider().addWall(wall);
}

bool TessaroAgentPlatform::addWalls(const std::vector<core::Line>& walls) const
{
    const boost::shared_ptr<detail::TessaroAgentPlatformImpl> platform = impl("addWalls");
    if (walls.empty())
        return true;
    return platform->getArtifactProvider().addWalls(walls);
}

bool TessaroAgentPlatform::clearWallById(unsigned int segmentId) const
{
    return impl("clearWallById")->getArtifactProvider().clearWallById(segmentId);
}

bool TessaroAgentPlatform::clearWalls() const
{
    return impl("clearWalls")->getArtifactProvider().clearWalls();
}

int TessaroAgentPlatform::getBatteryPercentage() const
{
    return impl("getBatteryPercentage")->getSystemResource().getBatteryPercentage();
}

bool TessaroAgentPlatform::getBatteryIsCharging() const
{
    return impl("getBatteryIsCharging")->getSystemResource().getBatteryIsCharging();
}

bool TessaroAgentPlatform::getDCIsConnected() const
{
    return impl("getDCIsConnected")->getSystemResource().getDCIsConnected();
}

features::system_resource::PowerStatus TessaroAgentPlatform::getPowerStatus() const
{
    return impl("getPowerStatus")->getSystemResource().getPowerStatus();
}

void TessaroAgentPlatform::wakeUp() const
{
    impl("wakeUp")->getSystemResource().wakeUp();
}

int TessaroAgentPlatform::getBoardTemperature() const
{
    return impl("getBoardTemperature")->getSystemResource().getBoardTemperature();
}

std::string TessaroAgentPlatform::getVtmVersion() const
{
    return impl("getVtmVersion")->getSystemResource().getVtmVersion();
}

features::system_resource::LaserScan TessaroAgentPlatform::getLaserScan() const
{
    return impl("getLaserScan")->getSystemResource().getLaserScan();
}

bool TessaroAgentPlatform::restartModule(features::system_resource::RestartMode mode) const
{
    return impl("restartModule")->getSystemResource().restartModule(mode);
}

bool TessaroAgentPlatform::setSystemParameter(const std::string& param, const std::string& value) const
{
    return impl("setSystemParameter")->getSystemResource().setSystemParameter(param, value);
}

std::string TessaroAgentPlatform::getSystemParameter(const std::string& param) const
{
    return impl("getSystemParameter")->getSystemResource().getSystemParameter(param);
}

features::system_resource::DeviceInfo TessaroAgentPlatform::getDeviceInfo() const
{
    return impl("getDeviceInfo")->getSystemResource().getDeviceInfo();
}

features::system_resource::BaseHealthInfo TessaroAgentPlatform::getRobotHealth() const
{
    return impl("getRobotHealth")->getSystemResource().getRobotHealth();
}

void TessaroAgentPlatform::clearRobotHealth(int errorId) const
{
    impl("clearRobotHealth")->getSystemResource().clearRobotHealth(errorId);
}

bool TessaroAgentPlatform::configureNetwork(features::system_resource::NetworkMode mode, const std::map<std::string, std::string>& options) const
{
    const boost::shared_ptr<detail::TessaroAgentPlatformImpl> platform = impl("configureNetwork");
    if (!detail::networkOptionsAccepted(mode, options))
        return false;
    return platform->getSystemResource().configureNetwork(mode, options);
}

features::system_resource::NetworkStatus TessaroAgentPlatform::getNetworkStatus() const
{
    return impl("getNetworkStatus")->getSystemResource().getNetworkStatus();
}

unsigned int TessaroAgentPlatform::startHeartBeat(int timeout) const
{
    return impl("startHeartBeat")->getSystemResource().startHeartBeat(timeout);
}

void TessaroAgentPlatform::refreshHeartBeat(unsigned int token) const
{
    impl("refreshHeartBeat")->getSystemResource().refreshHeartBeat(token);
}

void TessaroAgentPlatform::stopHeartBeat(unsigned int token) const
{
    impl("stopHeartBeat")->getSystemResource().stopHeartBeat(token);
}

void TessaroAgentPlatform::voiceRespond() const
{
    impl("voiceRespond")->getSystemResource().voiceRespond();
}

actions::SweepMoveAction TessaroAgentPlatform::startSweep() const
{
    return detail::requireSweepPlanner(impl("startSweep")->getSweepMotionPlanner(), __FILE__,
                                       "kova::robot_platforms::TessaroAgentPlatform::startSweep", __LINE__)
        .startSweep();
}

actions::SweepMoveAction TessaroAgentPlatform::sweepSpot(const core::Location& location) const
{
    return detail::requireSweepPlanner(impl("sweepSpot")->getSweepMotionPlanner(), __FILE__,
                                       "kova::robot_platforms::TessaroAgentPlatform::sweepSpot", __LINE__)
        .sweepSpot(location);
}

actions::MoveAction TessaroAgentPlatform::goHome() const
{
    return detail::requireSweepPlanner(impl("goHome")->getSweepMotionPlanner(), __FILE__,
                                       "kova::robot_platforms::TessaroAgentPlatform::goHome", __LINE__)
        .goHome();
}

float TessaroAgentPlatform::getSweepArea() const
{
    return detail::requireSweepPlanner(impl("getSweepArea")->getSweepMotionPlanner(), __FILE__,
                                       "kova::robot_platforms::TessaroAgentPlatform::getSweepArea", __LINE__)
        .getSweepArea();
}

detail::objects::UpdateInfo TessaroAgentPlatform::getUpdateInfo() const
{
    return impl("getUpdateInfo")->getUpdateInfo();
}

bool TessaroAgentPlatform::startFirmwareUpdate() const
{
    return impl("startFirmwareUpdate")->startFirmwareUpdate();
}

detail::objects::UpdateProgress TessaroAgentPlatform::getUpdateProgress() const
{
    return impl("getUpdateProgress")->getUpdateProgress();
}

objects::LayeredMap TessaroAgentPlatform::getLayeredMap() const
{
    impl("getLayeredMap");
    return detail::buildLayeredMap(*this);
}

bool TessaroAgentPlatform::setLayeredMap(const objects::LayeredMap& layeredMap, const core::Pose& pose) const
{
    impl("setLayeredMap");
    return detail::applyLayeredMap(*this, layeredMap, pose);
}

bool TessaroAgentPlatform::getSensors(std::vector<features::impact_sensor::ImpactSensorInfo>& sensors) const
{
    return impl("getSensors")->getImpactSensor().getSensors(sensors);
}

bool TessaroAgentPlatform::getSensorValues(std::map<int, features::impact_sensor::ImpactSensorValue>& values) const
{
    return impl("getSensorValues")->getImpactSensor().getSensorValues(values);
}

bool TessaroAgentPlatform::getSensorValues(const std::vector<int>& sensorIds,
                                           std::vector<features::impact_sensor::ImpactSensorValue>& values) const
{
    return impl("getSensorValues")->getImpactSensor().getSensorValues(sensorIds, values);
}

bool TessaroAgentPlatform::getSensorValue(int sensorId, features::impact_sensor::ImpactSensorValue& value) const
{
    return impl("getSensorValue")->getImpactSensor().getSensorValue(sensorId, value);
}

std::vector<detail::objects::ScheduledTask> TessaroAgentPlatform::getScheduledTasks() const
{
    return impl("getScheduledTasks")->getScheduledTasks();
}

bool TessaroAgentPlatform::createScheduledTask(const detail::objects::ScheduledTask& task) const
{
    return impl("createScheduledTask")->createScheduledTask(task);
}

detail::objects::ScheduledTask TessaroAgentPlatform::getScheduledTask(int id) const
{
    return impl("getScheduledTask")->getScheduledTask(id);
}

detail::objects::ScheduledTask TessaroAgentPlatform::updateScheduledTask(const detail::objects::ScheduledTask& task) const
{
    return impl("updateScheduledTask")->updateScheduledTask(task);
}

bool TessaroAgentPlatform::deleteScheduledTask(int id) const
{
    return impl("deleteScheduledTask")->deleteScheduledTask(id);
}

actions::MoveAction createActionFromInfo(TessaroAgentPlatform platform, const detail::objects::MoveActionInfo& info)
{
    const boost::shared_ptr<detail::TessaroAsyncClient> client = platform.getClient();
    return detail::createActionFromInfo(client, info);
}

}} // namespace kova::robot_platforms
