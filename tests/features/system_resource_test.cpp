#include <kova/features/system_resource.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/detail/tessaro_system_resource_impl.h>
#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/util/file_utils.h>

#include "feature_fixture.h"
#include "support/json_text.h"
#include "support/temporary_directory.h"

#include <boost/make_shared.hpp>

namespace {

using kova::features::SystemResource;
using kova::robot_platforms::detail::TessaroSystemResourceImpl;
using kova_test::FakeReply;
using kova_test::boolResult;
using kova_test::doneStatus;
using kova_test::parseJson;
namespace sr = kova::features::system_resource;

class SystemResourceTest : public kova_test::FeatureFixture
{
protected:
    void SetUp() override
    {
        FeatureFixture::SetUp();
        impl = boost::make_shared<TessaroSystemResourceImpl>(client);
        resource = SystemResource(impl);
    }

    boost::shared_ptr<TessaroSystemResourceImpl> impl;
    SystemResource resource;
};

Json::Value systemResourceRecord(bool onDock)
{
    Json::Value record = parseJson(
        R"({"battery_percentage":80,"board_temperature10":415,"is_charging":true,"dcin_connected":true})");
    record["on_dock"] = onDock;
    return record;
}

TEST_F(SystemResourceTest, EveryOperationSendsItsCommandAndReturnsTheAnswer)
{
    sr::PowerStatus power;
    power.isDCConnected = true;
    power.dockingStatus = sr::DockingStatusOnDock;
    power.batteryPercentage = 55;
    power.sleepMode = sr::SleepModeAsleep;
    power.powerStage = sr::PowerStageRunning;
    const sr::LaserScan scan(std::vector<kova::core::LaserPoint>{kova::core::LaserPoint(1.5f, 0.25f, true)});
    const Json::Value healthJson = parseJson(R"({"hasError":true,"baseError":[{"id":4,"message":"bumper"}]})");
    const std::map<std::string, std::string> networkOptions = {{"ssid", "lab"}};
    const std::vector<std::uint8_t> image = {0, 1, 2, 255, 255, 255, 255};
    const Json::Value record = systemResourceRecord(false);
    using kova::json::toJson;

    expectRows({
        {"getBatteryPercentage", "getsystemresource", record, [&] { EXPECT_EQ(80, resource.getBatteryPercentage()); },
         Json::Value()},
        {"getBatteryIsCharging", "getsystemresource", record, [&] { EXPECT_TRUE(resource.getBatteryIsCharging()); },
         Json::Value()},
        {"getDCIsConnected", "getsystemresource", record, [&] { EXPECT_TRUE(resource.getDCIsConnected()); },
         Json::Value()},
        {"getBoardTemperature in whole degrees", "getsystemresource", record,
         [&] { EXPECT_EQ(41, resource.getBoardTemperature()); }, Json::Value()},
        {"getPowerStatus as received", "getpowerstatus", toJson(power),
         [&] { EXPECT_EQ(toJson(power), toJson(resource.getPowerStatus())); }, Json::Value()},
        {"wakeUp", "wakeup", doneStatus(), [&] { resource.wakeUp(); }, Json::Value()},
        {"getVtmVersion gives the text", "getvtmversion", parseJson(R"({"vtm_version":"1.2.3","timestamp":9})"),
         [&] { EXPECT_EQ("1.2.3", resource.getVtmVersion()); }, Json::Value()},
        {"getLaserScan", "getlaserscan", toJson(scan),
         [&] { EXPECT_EQ(scan.getLaserPoints(), resource.getLaserScan().getLaserPoints()); }, Json::Value()},
        {"restartModule answered false", "restartmodule", boolResult(false),
         [&] { EXPECT_FALSE(resource.restartModule(sr::RestartMode(3))); }, parseJson(R"({"restartMode":3})")},
        {"setSystemParameter", "setsystemparameter", boolResult(true),
         [&] { EXPECT_TRUE(resource.setSystemParameter("volume", "on")); },
         parseJson(R"({"param":"volume","value":"on"})")},
        {"getSystemParameter", "getsystemparameter", Json::Value("7"),
         [&] { EXPECT_EQ("7", resource.getSystemParameter("volume")); }, parseJson(R"({"param":"volume"})")},
        {"getDeviceInfo", "getdeviceinfo", parseJson(R"({"deviceID":"D1","modelId":3,"softwareVersion":"2.0"})"),
         [&] {
             const sr::DeviceInfo info = resource.getDeviceInfo();
             EXPECT_EQ("D1", info.deviceID());
             EXPECT_EQ(3, info.modelId());
             EXPECT_EQ("2.0", info.softwareVersion());
         },
         Json::Value()},
        {"startCalibration, on the implementation", "startcalibration", doneStatus(),
         [&] { impl->startCalibration(sr::CalibrationType(2)); }, parseJson(R"({"calibration_type":2})")},
        {"getRobotHealth", "getrobothealth", healthJson,
         [&] {
             const sr::BaseHealthInfo health = resource.getRobotHealth();
             EXPECT_TRUE(health.hasError);
             ASSERT_EQ(1u, health.baseError.size());
             EXPECT_EQ("bumper", health.baseError[0].message);
         },
         Json::Value()},
        {"clearRobotHealth", "clearrobothealth", doneStatus(), [&] { resource.clearRobotHealth(7); }, Json::Value(7)},
        {"configureNetwork", "confignetwork", boolResult(true),
         [&] { EXPECT_TRUE(resource.configureNetwork(sr::NetworkMode(1), networkOptions)); },
         parseJson(R"({"networkmode":1,"option":{"ssid":"lab"}})")},
        {"getNetworkStatus", "getnetworkstatus", parseJson(R"({"networkstatus":{"ip":"10.0.0.2"}})"),
         [&] {
             EXPECT_EQ((std::map<std::string, std::string>{{"ip", "10.0.0.2"}}), resource.getNetworkStatus().status);
         },
         Json::Value()},
        {"startHeartBeat", "heartbeat", Json::Value(4294967295u),
         [&] { EXPECT_EQ(4294967295u, resource.startHeartBeat(-5)); },
         parseJson(R"({"operation":"start","timeout":-5})")},
        {"refreshHeartBeat", "heartbeat", doneStatus(), [&] { resource.refreshHeartBeat(12); },
         parseJson(R"({"operation":"refresh","token":12})")},
        {"stopHeartBeat", "heartbeat", doneStatus(), [&] { resource.stopHeartBeat(12); },
         parseJson(R"({"operation":"stop","token":12})")},
        {"getBinaryConfig, on the implementation", "getbinaryconfig", Json::Value("AAEC"),
         [&] { EXPECT_EQ("AAEC", impl->getBinaryConfig()); }, Json::Value()},
        {"getRobotConfig, on the implementation", "getrobotconfig", Json::Value("{\"a\":1}"),
         [&] { EXPECT_EQ("{\"a\":1}", impl->getRobotConfig()); }, Json::Value()},
        {"updateRobotConfig, on the implementation", "updaterobotconfig", boolResult(true),
         [&] { EXPECT_TRUE(impl->updateRobotConfig(parseJson(R"({"b":[1]})"))); },
         parseJson(R"({"custom_config":{"b":[1]}})")},
        {"voiceRespond", "voicerespond", doneStatus(), [&] { resource.voiceRespond(); }, Json::Value()},
        {"startFirmwareUpgrade with an image", "startfwupgrade", doneStatus(),
         [&] { resource.startFirmwareUpgrade(image); },
         [&] { Json::Value args; args["binary"] = toJson(image); return args; }()},
    });
}

TEST_F(SystemResourceTest, PowerStatusFallsBackOnTheRecordOnlyForAnUnsupportedCommand)
{
    for (const bool onDock : {true, false}) {
        SCOPED_TRACE(onDock ? "on the dock" : "off the dock");
        const std::size_t before = fake.requests().size();
        fake.answer("getpowerstatus", FakeReply::result(kova_test::refusal("unsupported_command")));
        fake.answer("getsystemresource", FakeReply::result(systemResourceRecord(onDock)));
        const sr::PowerStatus status = resource.getPowerStatus();
        const std::vector<kova_test::FakeRequest> sent = requestsAfter(before, 2);
        ASSERT_EQ(2u, sent.size());
        EXPECT_EQ("getpowerstatus", sent[0].command);
        EXPECT_EQ("getsystemresource", sent[1].command);
        EXPECT_TRUE(status.isDCConnected);
        EXPECT_EQ(onDock ? sr::DockingStatusOnDock : sr::DockingStatusNotOnDock, status.dockingStatus);
        EXPECT_TRUE(status.isCharging);
        EXPECT_EQ(80, status.batteryPercentage);
        EXPECT_EQ(sr::SleepModeUnknown, status.sleepMode);
        EXPECT_EQ(sr::PowerStageUnknown, status.powerStage);
    }

    const std::size_t before = fake.requests().size();
    fake.answer("getpowerstatus", FakeReply::result(kova_test::refusal("operation_fail")));
    EXPECT_THROW(resource.getPowerStatus(), kova::robot_platforms::OperationFailException);
    fake.answer("getpowerstatus", FakeReply::result(kova_test::refusal("unsupported_command")));
    fake.answer("getsystemresource", FakeReply::result(kova_test::refusal("invalid_arguments")));
    EXPECT_THROW(resource.getPowerStatus(), kova::robot_platforms::InvalidArgumentsException);
    EXPECT_EQ(3u, requestsAfter(before, 3).size());
}

TEST_F(SystemResourceTest, FirmwareFromAFileSendsItsBytesAndNothingWhenItCannotBeRead)
{
    const kova_test::TemporaryDirectory folder;
    const std::vector<std::uint8_t> bytes = {7, 0, 0, 0, 0, 0, 9, 0x81};
    ASSERT_TRUE(kova::system::util::writeBinaryFile(folder.file("image.bin"), bytes));
    ASSERT_TRUE(kova::system::util::writeBinaryFile(folder.file("empty.bin"), {}));

    const std::string missing = folder.file("missing.bin");
    try {
        resource.startFirmwareUpgrade(missing);
        ADD_FAILURE() << "no exception";
    } catch (const kova::robot_platforms::InvalidArgumentsException& e) {
        EXPECT_NE(std::string::npos, e.message().find(missing)) << e.what();
    }
    EXPECT_TRUE(fake.requests().empty());

    for (const auto& file : {std::make_pair(std::string("image.bin"), bytes),
                             std::make_pair(std::string("empty.bin"), std::vector<std::uint8_t>())}) {
        SCOPED_TRACE(file.first);
        const std::size_t before = fake.requests().size();
        fake.answer("startfwupgrade", FakeReply::result(doneStatus()));
        resource.startFirmwareUpgrade(folder.file(file.first));
        const kova_test::FakeRequest sent = requestsAfter(before).at(0);
        EXPECT_EQ("startfwupgrade", sent.command);
        EXPECT_EQ(file.second, kova::json::fromJson<std::vector<std::uint8_t>>(sent.args["binary"]));
    }
}

} // namespace
