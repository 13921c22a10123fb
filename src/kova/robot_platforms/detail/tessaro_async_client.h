/*
 * Declares the interface through which the features reach a controller without knowing the
 * transport. Every operation returns void and delivers its outcome through its last argument;
 * blocking callers such as the artifact provider pass a pointer to the operation to requestFrom,
 * which waits for it. Operations that start an action deliver a MoveActionInfo, which
 * createActionFromInfo turns into a handle and whose id the later calls on that action take. All
 * operations are pure virtual, so a new one must be implemented by each concrete client.
 */
#pragma once

#include <kova/core/action_status.h>
#include <kova/core/direction.h>
#include <kova/core/line.h>
#include <kova/core/location.h>
#include <kova/core/pose.h>
#include <kova/core/rectangle.h>
#include <kova/core/rotation.h>
#include <kova/features/artifact_provider/artifact_usage.h>
#include <kova/features/impact_sensor/impact_sensor_info.h>
#include <kova/features/impact_sensor/impact_sensor_value.h>
#include <kova/features/location_provider/aux_localization_source.h>
#include <kova/features/location_provider/aux_localization_status.h>
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/map_kind.h>
#include <kova/features/location_provider/map_type.h>
#include <kova/features/location_provider/point_pdf.h>
#include <kova/features/motion_planner/move_options.h>
#include <kova/features/motion_planner/path.h>
#include <kova/features/motion_planner/recover_localization_options.h>
#include <kova/features/statistics_provider/statistics_option.h>
#include <kova/features/system_resource/base_health_info.h>
#include <kova/features/system_resource/calibration_type.h>
#include <kova/features/system_resource/device_info.h>
#include <kova/features/system_resource/laser_scan.h>
#include <kova/features/system_resource/network_mode.h>
#include <kova/features/system_resource/network_status.h>
#include <kova/features/system_resource/power_status.h>
#include <kova/features/system_resource/restart_mode.h>
#include <kova/robot_platforms/objects/move_action_info.h>
#include <kova/robot_platforms/objects/system_resource_info.h>
#include <kova/robot_platforms/objects/tessaro_vtm_version_info.h>
#include <kova/robot_platforms/objects/update_info.h>
#include <kova/robot_platforms/objects/update_progress.h>

#include <boost/function.hpp>
#include <boost/noncopyable.hpp>
#include <boost/system/error_code.hpp>
#include <json/value.h>

#include <map>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// The asynchronous client of a controller: one operation per controller request. Each
// operation takes its arguments and a completion, starts the request and returns.
//
// Completion contract: a completion is called at most once, with the error code first;
// with a non-zero code the result is a default-constructed value. Codes are those of the
// category "tessaro", code 22 of the generic category for a reply that cannot be decoded,
// and the socket's own codes. Completions must not be empty, must not throw and must not
// start another operation of the same client (one may run before the operation returns).
// An operation throws only when its request cannot be built.
class TessaroAsyncClient : private boost::noncopyable
{
public:
    // The result comes by value and may be kept; the error code comes by reference and must be
    // copied to outlive the call. Look at the code first: on failure a bool is false and an int is
    // 0, which can pass for real answers. With a zero code, a bool is the controller's own answer.
    template <class T>
    using Completion = boost::function<void(const boost::system::error_code&, T)>;
    // For operations without a result: the code is the whole outcome.
    typedef boost::function<void(const boost::system::error_code&)> VoidCompletion;

    virtual ~TessaroAsyncClient() = default;

    // The id arrives by reference and the operation returns before the reply, so an implementation
    // must copy whatever it needs later. That goes for every reference parameter below.
    virtual void getActionStage(const unsigned int& id, Completion<std::string> completion) = 0;
    // On failure the Map is a default-constructed one, so only the code separates it from a map
    // that is really empty.
    virtual void getMapData(const kova::features::location_provider::MapType& type,
            const kova::core::Rectangle& area,
            const kova::features::location_provider::MapKind& kind,
            Completion<kova::features::location_provider::Map> completion) = 0;
    virtual void setMapData(const kova::features::location_provider::Map& map,
            const kova::features::location_provider::MapType& type,
            const kova::features::location_provider::MapKind& kind, bool partially,
            Completion<bool> completion) = 0;
    // Sends pose and map as one operation with one answer. Calling setPose and setMapData instead
    // gives two outcomes, of which one can fail alone.
    virtual void setMapAndPose(const kova::core::Pose& pose,
            const kova::features::location_provider::Map& map,
            const kova::features::location_provider::MapType& type,
            const kova::features::location_provider::MapKind& kind, bool partially,
            Completion<bool> completion) = 0;
    // Gives a Rectangle, the type getMapData takes as its area, so the two can be chained with the
    // same type and kind.
    virtual void getKnownArea(const kova::features::location_provider::MapType& type,
            const kova::features::location_provider::MapKind& kind,
            Completion<kova::core::Rectangle> completion) = 0;
    virtual void clearMap(const kova::features::location_provider::MapKind& kind,
            Completion<bool> completion) = 0;
    virtual void getLocation(Completion<kova::core::Location> completion) = 0;
    // A request separate from getLocation, so the results of the two may belong to different
    // moments.
    virtual void getPose(Completion<kova::core::Pose> completion) = 0;
    virtual void setPose(const kova::core::Pose& pose, Completion<bool> completion) = 0;
    // The bool is the setting itself. In setLocalization the argument is the setting and the
    // completion's bool is the answer to the change.
    virtual void getLocalization(Completion<bool> completion) = 0;
    virtual void setLocalization(bool value, Completion<bool> completion) = 0;
    // The setting is held per map kind, so reading or changing it for one kind takes that kind as
    // an argument.
    virtual void getUpdate(kova::features::location_provider::MapKind kind,
            Completion<bool> completion) = 0;
    virtual void setUpdate(bool value, kova::features::location_provider::MapKind kind,
            Completion<bool> completion) = 0;
    virtual void getLocalizationQuality(Completion<int> completion) = 0;
    virtual void getAuxLocation(Completion<kova::features::location_provider::PointPDF> completion) = 0;
    virtual void getHomePose(Completion<kova::core::Pose> completion) = 0;
    // Takes the pose by value, unlike setPose, so the implementation has its own copy from the
    // start.
    virtual void setHomePose(kova::core::Pose pose, Completion<bool> completion) = 0;
    virtual void getAuxLocalizationStatus(kova::features::location_provider::AuxLocalizationSource source,
            Completion<kova::features::location_provider::AuxLocalizationStatus> completion) = 0;
    virtual void getRemainingPath(const unsigned int& id,
            Completion<kova::features::motion_planner::Path> completion) = 0;
    // Has the same signature as getRemainingPath, so the compiler does not notice if the two are
    // exchanged.
    virtual void getRemainingMilestones(const unsigned int& id,
            Completion<kova::features::motion_planner::Path> completion) = 0;
    virtual void getActionReason(const unsigned int& id, Completion<std::string> completion) = 0;
    virtual void getRuntime(const unsigned int& id, Completion<int> completion) = 0;
    virtual void getSweepTimeById(const unsigned int& id, Completion<int> completion) = 0;
    virtual void getSweepAreaById(const unsigned int& id, Completion<float> completion) = 0;
    // The completion brings the record of the action, not its outcome. Keep the record's id:
    // getActionStatus, pauseAction, resumeAction and cancelAction need it.
    virtual void sweepSpot(const kova::core::Location& location,
            Completion<objects::MoveActionInfo> completion) = 0;
    // yaw is a plain float without a default, so a caller must pass a number even if it has no
    // heading in mind.
    virtual void moveTo(const std::vector<kova::core::Location>& points,
            const kova::features::motion_planner::MoveOptions& options, float yaw,
            Completion<objects::MoveActionInfo> completion) = 0;
    // Overloaded with the angle form below, so &TessaroAsyncClient::moveBy alone names no single
    // function. Code that passes the operation by pointer has to spell out the signature it wants.
    virtual void moveBy(const kova::core::Direction& direction,
            const kova::features::motion_planner::MoveOptions& options,
            Completion<objects::MoveActionInfo> completion) = 0;
    virtual void moveBy(float theta, const kova::features::motion_planner::MoveOptions& options,
            Completion<objects::MoveActionInfo> completion) = 0;
    virtual void rotateTo(const kova::core::Rotation& rotation,
            const kova::features::motion_planner::MoveOptions& options,
            Completion<objects::MoveActionInfo> completion) = 0;
    // Takes the same parameter types as rotateTo, so swapping the two names still compiles.
    virtual void rotate(const kova::core::Rotation& rotation,
            const kova::features::motion_planner::MoveOptions& options,
            Completion<objects::MoveActionInfo> completion) = 0;
    // Recovery is an action too and yields a record like the moves; createActionFromInfo knows it
    // as type 7.
    virtual void recoverLocalization(const kova::core::Rectangle& area,
            const kova::features::motion_planner::RecoverLocalizationOptions& options,
            Completion<objects::MoveActionInfo> completion) = 0;
    // A zero code speaks for the cancel request only; read the action's state with
    // getActionStatus.
    virtual void cancelAction(const unsigned int& id, VoidCompletion completion) = 0;
    virtual void getActionStatus(const unsigned int& id,
            Completion<kova::core::ActionStatus> completion) = 0;
    // A default-constructed record has no name and type 0, which createActionFromInfo turns into
    // an empty MoveAction. Unless the code is checked, a failed request therefore looks like
    // having no action.
    virtual void getCurrentAction(Completion<objects::MoveActionInfo> completion) = 0;
    // Delivers a path and no action record, so there is no id to follow or cancel.
    virtual void searchPath(const kova::core::Location& location,
            Completion<kova::features::motion_planner::Path> completion) = 0;
    virtual void setMovementEnable(bool value, Completion<bool> completion) = 0;
    virtual void getMovementEnable(Completion<bool> completion) = 0;
    virtual void pauseAction(const unsigned int& id, VoidCompletion completion) = 0;
    // Takes the id that was given to pauseAction; resuming does not create a new action record.
    virtual void resumeAction(const unsigned int& id, VoidCompletion completion) = 0;
    // Delivers several readings in one record. The agent's system resource uses the narrower
    // requests for battery percentage, charging, DC and board temperature instead.
    virtual void getSystemResource(Completion<objects::SystemResourceInfo> completion) = 0;
    virtual void getBatteryPercentage(Completion<int> completion) = 0;
    virtual void getBatteryIsCharging(Completion<bool> completion) = 0;
    virtual void getDCIsConnected(Completion<bool> completion) = 0;
    virtual void getPowerStatus(Completion<kova::features::system_resource::PowerStatus> completion) = 0;
    virtual void wakeUp(VoidCompletion completion) = 0;
    // A failure delivers 0, which is also a possible temperature.
    virtual void getBoardTemperature(Completion<int> completion) = 0;
    virtual void getVtmVersion(Completion<objects::TessaroVtmVersionInfo> completion) = 0;
    virtual void getLaserScan(Completion<kova::features::system_resource::LaserScan> completion) = 0;
    virtual void getDeviceInfo(Completion<kova::features::system_resource::DeviceInfo> completion) = 0;
    virtual void restartModule(kova::features::system_resource::RestartMode mode,
            Completion<bool> completion) = 0;
    virtual void startCalibration(kova::features::system_resource::CalibrationType type,
            VoidCompletion completion) = 0;
    // Takes no type, so it cannot say which calibration is meant.
    virtual void stopCalibration(VoidCompletion completion) = 0;
    // Values travel as text in both directions, so callers format and parse numbers themselves.
    virtual void setSystemParameter(const std::string& param, const std::string& value,
            Completion<bool> completion) = 0;
    virtual void getSystemParameter(const std::string& param,
            Completion<std::string> completion) = 0;
    virtual void getRobotHealth(Completion<kova::features::system_resource::BaseHealthInfo> completion) = 0;
    // Names one error by its id, so clearing several takes several calls.
    virtual void clearRobotHealth(int errorId, VoidCompletion completion) = 0;
    // The options are free text pairs, so a misspelt key is not caught by the compiler.
    virtual void configNetwork(kova::features::system_resource::NetworkMode mode,
            const std::map<std::string, std::string>& options, Completion<bool> completion) = 0;
    virtual void getNetworkStatus(Completion<kova::features::system_resource::NetworkStatus> completion) = 0;
    // Delivers the token that refreshHeartBeat and stopHeartBeat require, so it must have
    // completed without error before either is called. On failure the token is 0 and must not be
    // passed on.
    virtual void startHeartBeat(int timeout, Completion<unsigned int> completion) = 0;
    virtual void refreshHeartBeat(unsigned int token, VoidCompletion completion) = 0;
    virtual void stopHeartBeat(unsigned int token, VoidCompletion completion) = 0;
    // A std::string can hold zero bytes, so take the length from size() and do not treat the data
    // as a C string.
    virtual void getBinaryConfig(Completion<std::string> completion) = 0;
    virtual void getRobotConfig(Completion<std::string> completion) = 0;
    // Takes a parsed JSON value, while getRobotConfig delivers a string, so reading, changing and
    // writing back needs a parsing step in between.
    virtual void updateRobotConfig(const Json::Value& config, Completion<bool> completion) = 0;
    // In the TCP encoding the usage also picks the command: "getwalls" without arguments for
    // virtual walls, "getlines" with the usage for the rest.
    virtual void getLines(kova::features::artifact_provider::ArtifactUsage usage,
            Completion<std::vector<kova::core::Line>> completion) = 0;
    // A usage that has no name makes the TCP encoder throw while the command is being built. That
    // error leaves through the call itself, not through the completion, and nothing has been sent.
    virtual void addLine(kova::features::artifact_provider::ArtifactUsage usage,
            const kova::core::Line& line, Completion<bool> completion) = 0;
    virtual void addLines(kova::features::artifact_provider::ArtifactUsage usage,
            const std::vector<kova::core::Line>& lines, Completion<bool> completion) = 0;
    virtual void removeLineById(kova::features::artifact_provider::ArtifactUsage usage,
            unsigned int id, Completion<bool> completion) = 0;
    virtual void clearLines(kova::features::artifact_provider::ArtifactUsage usage,
            Completion<bool> completion) = 0;
    // No id is passed separately as in removeLineById: besides the usage, the Line is all the
    // controller gets to work with.
    virtual void moveLine(kova::features::artifact_provider::ArtifactUsage usage,
            const kova::core::Line& line, Completion<bool> completion) = 0;
    virtual void moveLines(kova::features::artifact_provider::ArtifactUsage usage,
            const std::vector<kova::core::Line>& lines, Completion<bool> completion) = 0;
    virtual void startSweep(Completion<objects::MoveActionInfo> completion) = 0;
    // The record's type is 3 when the controller reports "BackHomeAction", which
    // createActionFromInfo makes a move action, not a sweep action.
    virtual void goHome(Completion<objects::MoveActionInfo> completion) = 0;
    virtual void getSensors(Completion<std::vector<kova::features::impact_sensor::ImpactSensorInfo>> completion) = 0;
    // Keyed by an int, unlike the overload below, which returns a plain vector without keys. As
    // with moveBy, taking the address needs the full signature.
    virtual void getSensorValues(Completion<std::map<int,
            kova::features::impact_sensor::ImpactSensorValue>> completion) = 0;
    virtual void getSensorValues(const std::vector<int>& sensorIds,
            Completion<std::vector<kova::features::impact_sensor::ImpactSensorValue>> completion) = 0;
    virtual void getSensorValue(int sensorId,
            Completion<kova::features::impact_sensor::ImpactSensorValue> completion) = 0;
    virtual void getFirmwareInfo(Completion<objects::UpdateInfo> completion) = 0;
    // Carries no image, unlike startFirmwareUpgrade, whose caller supplies the binary.
    virtual void startFirmwareUpdate(Completion<bool> completion) = 0;
    // One request gives one snapshot; following an update means asking repeatedly.
    virtual void getFirmwareProgress(Completion<objects::UpdateProgress> completion) = 0;
    // The command and its arguments are nested inside an outer "diagnosis" command in the TCP
    // encoding. The reply stays raw JSON, and a failure delivers a null Json::Value.
    virtual void diagnosis(const std::string& command, const Json::Value& args,
            Completion<Json::Value> completion) = 0;
    virtual void getRobotTrack(int count,
            Completion<kova::features::motion_planner::Path> completion) = 0;
    // Takes no action id; getSweepAreaById is the request for one particular action.
    virtual void getSweepArea(Completion<float> completion) = 0;
    virtual void voiceRespond(VoidCompletion completion) = 0;
    // Hands the reply over as JSON, so the caller decodes it to suit the option it asked for.
    virtual void getStatistics(kova::features::statistics_provider::StatisticsOption option,
            Completion<Json::Value> completion) = 0;
    virtual void startFirmwareUpgrade(const std::vector<unsigned char>& binary,
            VoidCompletion completion) = 0;
    // Nothing in the signature ties data to datatype; the caller has to keep the two consistent.
    virtual void publishSensorData(const std::string& topic, const std::string& datatype,
            const Json::Value& data, VoidCompletion completion) = 0;
};

}}} // namespace kova::robot_platforms::detail
