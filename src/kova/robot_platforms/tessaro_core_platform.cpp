#include <kova/robot_platforms/tessaro_core_platform.h>

#include <kova/robot_platforms/detail/layered_map_conversion.h>
#include <kova/robot_platforms/detail/platform_guards.h>
#include <kova/robot_platforms/detail/tessaro_action_factory.h>
#include <kova/robot_platforms/detail/tessaro_core_platform_impl.h>
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/system/detail/require_impl.h>

#include <boost/make_shared.hpp>

namespace kova { namespace robot_platforms {

namespace ap = features::artifact_provider;
namespace is = features::impact_sensor;
namespace lp = features::location_provider;
namespace mp = features::motion_planner;
namespace sr = features::system_resource;

TessaroCorePlatform::TessaroCorePlatform() = default;
TessaroCorePlatform::TessaroCorePlatform(const boost::shared_ptr<core::detail::RobotPlatformImpl>& impl)
    : RobotPlatform(impl)
{
}
TessaroCorePlatform::TessaroCorePlatform(const TessaroCorePlatform& other) = default;
TessaroCorePlatform::~TessaroCorePlatform() = default;
TessaroCorePlatform& TessaroCorePlatform::operator=(const TessaroCorePlatform& other) = default;

boost::shared_ptr<detail::TessaroCorePlatformImpl> TessaroCorePlatform::impl(const char* operation) const
{
    return system::detail::requireImpl<detail::TessaroCorePlatformImpl>(impl_, "TessaroCorePlatform", operation);
}

TessaroCorePlatform TessaroCorePlatform::connect(const std::string& host, int port, int timeoutMs)
{
    // A failed connect releases the only owner here, so the implementation and its client
    // (which joins its I/O thread) are gone before the exception leaves.
    const boost::shared_ptr<detail::TessaroCorePlatformImpl> platform =
        boost::make_shared<detail::TessaroCorePlatformImpl>();
    platform->connect(host, port, timeoutMs);
    return TessaroCorePlatform(boost::shared_ptr<core::detail::RobotPlatformImpl>(platform));
}

void TessaroCorePlatform::disconnect() const
{
    impl("disconnect")->disconnect();
}

boost::shared_ptr<detail::TessaroTcpClient> TessaroCorePlatform::getClient() const
{
    return impl("getClient")->getClient();
}

std::string TessaroCorePlatform::getSDKVersion() const
{
    return "2.5.0_dev";
}

features::ArtifactProvider TessaroCorePlatform::getArtifactProvider() const
{
    return impl("getArtifactProvider")->getArtifactProvider();
}

features::LocationProvider TessaroCorePlatform::getLocationProvider() const
{
    return impl("getLocationProvider")->getLocationProvider();
}

features::MotionPlanner TessaroCorePlatform::getMotionPlanner() const
{
    return impl("getMotionPlanner")->getMotionPlanner();
}

features::SweepMotionPlanner TessaroCorePlatform::getSweepMotionPlanner() const
{
    return impl("getSweepMotionPlanner")->getSweepMotionPlanner();
}

features::SystemResource TessaroCorePlatform::getSystemResource() const
{
    return impl("getSystemResource")->getSystemResource();
}

features::ImpactSensor TessaroCorePlatform::getImpactSensor() const
{
    return impl("getImpactSensor")->getImpactSensor();
}

features::StatisticsProvider TessaroCorePlatform::getStatisticsProvider() const
{
    return impl("getStatisticsProvider")->getStatisticsProvider();
}

actions::MoveAction TessaroCorePlatform::moveTo(const std::vector<core::Location>& locations, bool appending,
                                                bool isMilestone) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(locations, appending, isMilestone);
}

actions::MoveAction TessaroCorePlatform::moveTo(const core::Location& location, bool appending,
                                                bool isMilestone) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(location, appending, isMilestone);
}

actions::MoveAction TessaroCorePlatform::moveTo(const std::vector<core::Location>& locations,
                                                const mp::MoveOptions& options, float yaw) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(locations, options, yaw);
}

actions::MoveAction TessaroCorePlatform::moveTo(const core::Location& location,
                                                const mp::MoveOptions& options, float yaw) const
{
    return impl("moveTo")->getMotionPlanner().moveTo(location, options, yaw);
}

actions::MoveAction TessaroCorePlatform::moveBy(const core::Direction& direction) const
{
    return impl("moveBy")->getMotionPlanner().moveBy(direction);
}

actions::MoveAction TessaroCorePlatform::moveBy(const core::Direction& direction,
                                                const mp::MoveOptions& options) const
{
    return impl("moveBy")->getMotionPlanner().moveBy(direction, options);
}

actions::MoveAction TessaroCorePlatform::moveBy(float theta, const mp::MoveOptions& options) const
{
    return impl("moveBy")->getMotionPlanner().moveBy(theta, options);
}

actions::MoveAction TessaroCorePlatform::rotateTo(const core::Rotation& rotation) const
{
    return impl("rotateTo")->getMotionPlanner().rotateTo(rotation);
}

actions::MoveAction TessaroCorePlatform::rotateTo(const core::Rotation& rotation,
                                                  const mp::MoveOptions& options) const
{
    return impl("rotateTo")->getMotionPlanner().rotateTo(rotation, options);
}

actions::MoveAction TessaroCorePlatform::rotate(const core::Rotation& rotation) const
{
    return impl("rotate")->getMotionPlanner().rotate(rotation);
}

actions::MoveAction TessaroCorePlatform::rotate(const core::Rotation& rotation,
                                                const mp::MoveOptions& options) const
{
    return impl("rotate")->getMotionPlanner().rotate(rotation, options);
}

actions::MoveAction TessaroCorePlatform::recoverLocalization(const core::Rectangle& area,
                                                             const mp::RecoverLocalizationOptions& options) const
{
    return impl("recoverLocalization")->getMotionPlanner().recoverLocalization(area, options);
}

actions::MoveAction TessaroCorePlatform::getCurrentAction() const
{
    return impl("getCurrentAction")->getMotionPlanner().getCurrentAction();
}

mp::Path TessaroCorePlatform::searchPath(const core::Location& location) const
{
    return impl("searchPath")->getMotionPlanner().searchPath(location);
}

mp::Path TessaroCorePlatform::getRobotTrack(int count) const
{
    return impl("getRobotTrack")->getMotionPlanner().getRobotTrack(count);
}

std::vector<lp::MapType> TessaroCorePlatform::getAvailableMaps() const
{
    return impl("getAvailableMaps")->getLocationProvider().getAvailableMaps();
}

lp::Map TessaroCorePlatform::getMap(lp::MapType type, core::Rectangle area, lp::MapKind kind) const
{
    return impl("getMap")->getLocationProvider().getMap(type, area, kind);
}

bool TessaroCorePlatform::setMap(const lp::Map& map, lp::MapType type, lp::MapKind kind, bool partially) const
{
    return impl("setMap")->getLocationProvider().setMap(map, type, kind, partially);
}

bool TessaroCorePlatform::setMapAndPose(const core::Pose& pose, const lp::Map& map, lp::MapType type,
                                        lp::MapKind kind, bool partially) const
{
    return impl("setMapAndPose")->getLocationProvider().setMapAndPose(pose, map, type, kind, partially);
}

core::Rectangle TessaroCorePlatform::getKnownArea(lp::MapType type, lp::MapKind kind) const
{
    return impl("getKnownArea")->getLocationProvider().getKnownArea(type, kind);
}

bool TessaroCorePlatform::clearMap() const
{
    return impl("clearMap")->getLocationProvider().clearMap();
}

bool TessaroCorePlatform::clearMap(lp::MapKind kind) const
{
    return impl("clearMap")->getLocationProvider().clearMap(kind);
}

core::Location TessaroCorePlatform::getLocation() const
{
    return impl("getLocation")->getLocationProvider().getLocation();
}

core::Pose TessaroCorePlatform::getPose() const
{
    return impl("getPose")->getLocationProvider().getPose();
}

bool TessaroCorePlatform::setPose(const core::Pose& pose) const
{
    return impl("setPose")->getLocationProvider().setPose(pose);
}

bool TessaroCorePlatform::getMapLocalization() const
{
    return impl("getMapLocalization")->getLocationProvider().getMapLocalization();
}

bool TessaroCorePlatform::setMapLocalization(bool enable) const
{
    return impl("setMapLocalization")->getLocationProvider().setMapLocalization(enable);
}

bool TessaroCorePlatform::getMapUpdate(lp::MapKind kind) const
{
    return impl("getMapUpdate")->getLocationProvider().getMapUpdate(kind);
}

bool TessaroCorePlatform::setMapUpdate(bool enable, lp::MapKind kind) const
{
    return impl("setMapUpdate")->getLocationProvider().setMapUpdate(enable, kind);
}

int TessaroCorePlatform::getLocalizationQuality() const
{
    return impl("getLocalizationQuality")->getLocationProvider().getLocalizationQuality();
}

lp::PointPDF TessaroCorePlatform::getAuxLocation() const
{
    return impl("getAuxLocation")->getLocationProvider().getAuxLocation();
}

core::Pose TessaroCorePlatform::getHomePose() const
{
    return impl("getHomePose")->getLocationProvider().getHomePose();
}

bool TessaroCorePlatform::setHomePose(core::Pose pose) const
{
    return impl("setHomePose")->getLocationProvider().setHomePose(pose);
}

lp::AuxLocalizationStatus TessaroCorePlatform::getAuxLocalizationStatus( lp::AuxLocalizationSource source) const
{
    return impl("getAuxLocalizationStatus")->getLocationProvider().getAuxLocalizationStatus(source);
}

std::vector<core::Line> TessaroCorePlatform::getLines(ap::ArtifactUsage usage) const
{
    return impl("getLines")->getArtifactProvider().getLines(usage);
}

bool TessaroCorePlatform::addLine(ap::ArtifactUsage usage, const core::Line& line) const
{
    return impl("addLine")->getArtifactProvider().addLine(usage, line);
}

bool TessaroCorePlatform::addLines(ap::ArtifactUsage usage, const std::vector<core::Line>& lines) const
{
    return impl("addLines")->getArtifactProvider().addLines(usage, lines);
}

bool TessaroCorePlatform::removeLineById(ap::ArtifactUsage usage, unsigned int segmentId) const
{
    return impl("removeLineById")->getArtifactProvider().removeLineById(usage, segmentId);
}

bool TessaroCorePlatform::clearLines(ap::ArtifactUsage usage) const
{
    return impl("clearLines")->getArtifactProvider().clearLines(usage);
}

bool TessaroCorePlatform::moveLine(ap::ArtifactUsage usage, const core::Line& line) const
{
    return impl("moveLine")->getArtifactProvider().moveLine(usage, line);
}

bool TessaroCorePlatform::moveLines(ap::ArtifactUsage usage, const std::vector<core::Line>& lines) const
{
    return impl("moveLines")->getArtifactProvider().moveLines(usage, lines);
}

std::vector<core::Line> TessaroCorePlatform::getWalls() const
{
    return impl("getWalls")->getArtifactProvider().getWalls();
}

bool TessaroCorePlatform::addWall(const core::Line& wall) const
{
    return impl("addWall")->getArtifactProvider().addWall(wall);
}

bool TessaroCorePlatform::addWalls(const std::vector<core::Line>& walls) const
{
    const boost::shared_ptr<detail::TessaroCorePlatformImpl> platform = impl("addWalls");
    if (walls.empty())
        return true;
    return platform->getArtifactProvider().addWalls(walls);
}

bool TessaroCorePlatform::clearWallById(unsigned int segmentId) const
{
    return impl("clearWallById")->getArtifactProvider().clearWallById(segmentId);
}

bool TessaroCorePlatform::clearWalls() const
{
    return impl("clearWalls")->getArtifactProvider().clearWalls();
}

int TessaroCorePlatform::getBatteryPercentage() const
{
    return impl("getBatteryPercentage")->getSystemResource().getBatteryPercentage();
}

bool TessaroCorePlatform::getBatteryIsCharging() const
{
    return impl("getBatteryIsCharging")->getSystemResource().getBatteryIsCharging();
}

bool TessaroCorePlatform::getDCIsConnected() const
{
    return impl("getDCIsConnected")->getSystemResource().getDCIsConnected();
}

sr::PowerStatus TessaroCorePlatform::getPowerStatus() const
{
    return impl("getPowerStatus")->getSystemResource().getPowerStatus();
}

void TessaroCorePlatform::wakeUp() const
{
    impl("wakeUp")->getSystemResource().wakeUp();
}

int TessaroCorePlatform::getBoardTemperature() const
{
    return impl("getBoardTemperature")->getSystemResource().getBoardTemperature();
}

std::string TessaroCorePlatform::getVtmVersion() const
{
    return impl("getVtmVersion")->getSystemResource().getVtmVersion();
}

sr::LaserScan TessaroCorePlatform::getLaserScan() const
{
    return impl("getLaserScan")->getSystemResource().getLaserScan();
}

bool TessaroCorePlatform::restartModule(sr::RestartMode mode) const
{
    return impl("restartModule")->getSystemResource().restartModule(mode);
}

bool TessaroCorePlatform::setSystemParameter(const std::string& param, const std::string& value) const
{
    return impl("setSystemParameter")->getSystemResource().setSystemParameter(param, value);
}

std::string TessaroCorePlatform::getSystemParameter(const std::string& param) const
{
    return impl("getSystemParameter")->getSystemResource().getSystemParameter(param);
}

sr::DeviceInfo TessaroCorePlatform::getDeviceInfo() const
{
    return impl("getDeviceInfo")->getSystemResource().getDeviceInfo();
}

sr::BaseHealthInfo TessaroCorePlatform::getRobotHealth() const
{
    return impl("getRobotHealth")->getSystemResource().getRobotHealth();
}

void TessaroCorePlatform::clearRobotHealth(int errorId) const
{
    impl("clearRobotHealth")->getSystemResource().clearRobotHealth(errorId);
}

bool TessaroCorePlatform::configureNetwork(sr::NetworkMode mode, const std::map<std::string,
                                           std::string>& options) const
{
    const boost::shared_ptr<detail::TessaroCorePlatformImpl> platform = impl("configureNetwork");
    if (!detail::networkOptionsAccepted(mode, options))
        return false;
    return platform->getSystemResource().configureNetwork(mode, options);
}

sr::NetworkStatus TessaroCorePlatform::getNetworkStatus() const
{
    return impl("getNetworkStatus")->getSystemResource().getNetworkStatus();
}

unsigned int TessaroCorePlatform::startHeartBeat(int timeout) const
{
    return impl("startHeartBeat")->getSystemResource().startHeartBeat(timeout);
}

void TessaroCorePlatform::refreshHeartBeat(unsigned int token) const
{
    impl("refreshHeartBeat")->getSystemResource().refreshHeartBeat(token);
}

void TessaroCorePlatform::stopHeartBeat(unsigned int token) const
{
    impl("stopHeartBeat")->getSystemResource().stopHeartBeat(token);
}

void TessaroCorePlatform::voiceRespond() const
{
    impl("voiceRespond")->getSystemResource().voiceRespond();
}

void TessaroCorePlatform::startFirmwareUpgrade(const std::string& filePath) const
{
    impl("startFirmwareUpgrade")->getSystemResource().startFirmwareUpgrade(filePath);
}

void TessaroCorePlatform::publishDepthCamFrame(int sensorId,
                                               const message::depth_camera::DepthCameraFrame& frame) const
{
    impl("publishDepthCamFrame")->getSystemResource().publishDepthCamFrame(sensorId, frame);
}

bool TessaroCorePlatform::getSensors(std::vector<is::ImpactSensorInfo>& sensors) const
{
    return impl("getSensors")->getImpactSensor().getSensors(sensors);
}

bool TessaroCorePlatform::getSensorValues(std::map<int, is::ImpactSensorValue>& values) const
{
    return impl("getSensorValues")->getImpactSensor().getSensorValues(values);
}

bool TessaroCorePlatform::getSensorValues(const std::vector<int>& sensorIds,
                                          std::vector<is::ImpactSensorValue>& values) const
{
    return impl("getSensorValues")->getImpactSensor().getSensorValues(sensorIds, values);
}

bool TessaroCorePlatform::getSensorValue(int sensorId, is::ImpactSensorValue& value) const
{
    return impl("getSensorValue")->getImpactSensor().getSensorValue(sensorId, value);
}

int TessaroCorePlatform::getStatisticInt() const
{
    return impl("getStatisticInt")->getStatisticsProvider().getStatisticInt();
}

float TessaroCorePlatform::getStatisticFloat() const
{
    return impl("getStatisticFloat")->getStatisticsProvider().getStatisticFloat();
}

actions::SweepMoveAction TessaroCorePlatform::startSweep() const
{
    return detail::requireSweepPlanner(impl("startSweep")->getSweepMotionPlanner(), __FILE__,
                                       "kova::robot_platforms::TessaroCorePlatform::startSweep", __LINE__)
        .startSweep();
}

actions::SweepMoveAction TessaroCorePlatform::sweepSpot(const core::Location& location) const
{
    return detail::requireSweepPlanner(impl("sweepSpot")->getSweepMotionPlanner(), __FILE__,
                                       "kova::robot_platforms::TessaroCorePlatform::sweepSpot", __LINE__)
        .sweepSpot(location);
}

actions::MoveAction TessaroCorePlatform::goHome() const
{
    return detail::requireSweepPlanner(impl("goHome")->getSweepMotionPlanner(), __FILE__,
                                       "kova::robot_platforms::TessaroCorePlatform::goHome", __LINE__)
        .goHome();
}

float TessaroCorePlatform::getSweepArea() const
{
    return detail::requireSweepPlanner(impl("getSweepArea")->getSweepMotionPlanner(), __FILE__,
                                       "kova::robot_platforms::TessaroCorePlatform::getSweepArea", __LINE__)
        .getSweepArea();
}

detail::objects::UpdateInfo TessaroCorePlatform::getUpdateInfo() const
{
    return impl("getUpdateInfo")->getUpdateInfo();
}

bool TessaroCorePlatform::startFirmwareUpdate() const
{
    return impl("startFirmwareUpdate")->startFirmwareUpdate();
}

detail::objects::UpdateProgress TessaroCorePlatform::getUpdateProgress() const
{
    return impl("getUpdateProgress")->getUpdateProgress();
}

objects::LayeredMap TessaroCorePlatform::getLayeredMap() const
{
    impl("getLayeredMap"); // an empty handle fails here, before the conversion
    return detail::buildLayeredMap(*this);
}

bool TessaroCorePlatform::setLayeredMap(const objects::LayeredMap& layeredMap, const core::Pose& pose) const
{
    impl("setLayeredMap"); // an empty handle fails here, before the conversion
    return detail::applyLayeredMap(*this, layeredMap, pose);
}

actions::MoveAction createActionFromInfo(TessaroCorePlatform platform, const detail::objects::MoveActionInfo& info)
{
    const boost::shared_ptr<detail::TessaroAsyncClient> client = platform.getClient();
    return detail::createActionFromInfo(client, info);
}

}} // namespace kova::robot_platforms
