#include <kova/features/impact_sensor/impact_sensor_info.h>
#include <kova/features/impact_sensor/impact_sensor_value.h>
#include <kova/features/location_provider/aux_localization_status.h>
#include <kova/features/location_provider/point_pdf.h>
#include <kova/features/motion_planner/move_options.h>
#include <kova/features/motion_planner/recover_localization_options.h>
#include <kova/features/system_resource/base_health_info.h>
#include <kova/features/system_resource/device_info.h>
#include <kova/features/system_resource/laser_scan.h>
#include <kova/features/system_resource/network_status.h>
#include <kova/features/system_resource/power_status.h>
#include <kova/message/depth_camera/flatten_depth_camera_scan_point.h>
#include <kova/robot_platforms/objects/move_action_info.h>
#include <kova/robot_platforms/objects/scheduled_task.h>
#include <kova/robot_platforms/objects/system_resource_info.h>
#include <kova/robot_platforms/objects/tessaro_vtm_version_info.h>
#include <kova/robot_platforms/objects/update_progress.h>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <new>

namespace {

using namespace kova::features;
using kova::core::LaserPoint;
namespace objects = kova::robot_platforms::detail::objects;

// Constructs T over storage full of garbage, so a member left unset shows up.
template <class T, class Check>
void checkDefaultOverGarbage(Check check)
{
    alignas(T) unsigned char storage[sizeof(T)];
    std::memset(storage, 0xA5, sizeof storage);
    T* record = new (storage) T; // default-initialised: no zero-fill by the language
    check(*record);
    record->~T();
}

TEST(RecordsTest, DefaultsAreZeroEvenOverGarbage)
{
    checkDefaultOverGarbage<system_resource::PowerStatus>([](const system_resource::PowerStatus& r) {
        EXPECT_FALSE(r.isDCConnected || r.isCharging);
        EXPECT_EQ(0, r.dockingStatus + r.batteryPercentage + r.sleepMode + r.powerStage);
    });
    checkDefaultOverGarbage<system_resource::BaseError>([](const system_resource::BaseError& r) {
        EXPECT_EQ(1, r.component);
        EXPECT_EQ(0, r.id + r.level + r.componentErrorCode);
        EXPECT_EQ(0u, r.errorCode);
        EXPECT_TRUE(r.message.empty());
    });
    checkDefaultOverGarbage<system_resource::DeviceInfo>([](const system_resource::DeviceInfo& r) {
        EXPECT_EQ(0, r.modelId() + r.manufacturerId());
        EXPECT_TRUE(r.deviceID().empty() && r.softwareVersion().empty());
    });
    checkDefaultOverGarbage<location_provider::PointPDF>([](const location_provider::PointPDF& r) {
        EXPECT_EQ(0u, r.id);
        EXPECT_EQ(0.0f, r.circular_error_probability);
    });
    checkDefaultOverGarbage<location_provider::AuxLocalizationStatus>(
        [](const location_provider::AuxLocalizationStatus& r) {
            EXPECT_EQ(0, r.source + r.secondsSinceLastReport);
            EXPECT_FALSE(r.enableMapUpdate || r.isSupported);
        });
    checkDefaultOverGarbage<impact_sensor::ImpactSensorInfo>([](const impact_sensor::ImpactSensorInfo& r) {
        EXPECT_EQ(0, r.id + r.type + r.kind);
        EXPECT_EQ(0.0f, r.refreshFreq);
    });
    checkDefaultOverGarbage<impact_sensor::ImpactSensorValue>([](const impact_sensor::ImpactSensorValue& r) {
        EXPECT_EQ(0u, r.time);
        EXPECT_EQ(0.0f, r.value);
    });
    checkDefaultOverGarbage<objects::MoveActionInfo>([](const objects::MoveActionInfo& r) {
        EXPECT_EQ(0, r.timestamp + r.id + r.action_type);
    });
    checkDefaultOverGarbage<objects::UpdateProgress>([](const objects::UpdateProgress& r) {
        EXPECT_EQ(0u, r.current_step + r.total_steps + r.current_step_progess + r.status);
    });
    checkDefaultOverGarbage<objects::SystemResourceInfo>([](const objects::SystemResourceInfo& r) {
        EXPECT_EQ(0, r.battery_percentage + r.board_temperature);
        EXPECT_FALSE(r.is_charging || r.dcin_connected || r.on_dock);
    });
    checkDefaultOverGarbage<objects::ScheduledTask>([](const objects::ScheduledTask& r) {
        EXPECT_EQ(0, r.id + r.hour + r.minute + r.year + r.month + r.day + r.maxWorkMinute + r.repeat);
        EXPECT_FALSE(r.enabled);
    });
    checkDefaultOverGarbage<objects::TessaroVtmVersionInfo>(
        [](const objects::TessaroVtmVersionInfo& r) { EXPECT_EQ(0, r.timestamp); });
    checkDefaultOverGarbage<kova::message::depth_camera::FlattenDepthCameraScanPoint>(
        [](const kova::message::depth_camera::FlattenDepthCameraScanPoint& r) {
            EXPECT_EQ(0.0f, r.distance + r.angle);
        });
    checkDefaultOverGarbage<motion_planner::MoveOptions>([](const motion_planner::MoveOptions& r) {
        EXPECT_EQ(0, r.flags);
        EXPECT_FALSE(r.speed_ratio);
    });
}

TEST(RecordsTest, ComponentErrorCodeHoldsSixteenBits)
{
    system_resource::BaseError error;
    error.componentErrorCode = 65535;
    EXPECT_EQ(65535, error.componentErrorCode);
    EXPECT_EQ(65535, std::numeric_limits<decltype(error.componentErrorCode)>::max());
}

TEST(RecordsTest, LaserScanCopiesShareTheScan)
{
    system_resource::LaserScan scan(std::vector<LaserPoint>{LaserPoint(1, 2, true)});
    EXPECT_FALSE(scan.hasPose());
    EXPECT_EQ(0, scan.getTimestamp());
    const system_resource::LaserScan copy(scan);
    scan.setLaserPoints({}, 42);
    EXPECT_TRUE(copy.getLaserPoints().empty());
    EXPECT_EQ(42, copy.getTimestamp());
    scan.setHasPose(true);
    scan.setPose(kova::core::Pose(kova::core::Location(1, 2, 0)));
    EXPECT_TRUE(copy.hasPose());
    EXPECT_EQ(1, copy.getPose().x());
    EXPECT_FALSE(system_resource::LaserScan());
}

TEST(RecordsTest, PointPdfCopiesItsTags)
{
    location_provider::PointPDF point;
    point.tags.push_back("dock");
    location_provider::PointPDF copy = point;
    point.tags[0] = "changed";
    EXPECT_EQ("dock", copy.tags[0]);
}

} // namespace
