#include "command_fixture.h"

#include "support/json_text.h"

#include <kova/json/json_converter.h>
#include <kova/robot_platforms/tessaro/tessaro_error_category.h>

namespace {

using kova::robot_platforms::detail::TessaroTcpClient;
using kova_test::GoldenRow;
using kova_test::IgnoreCompletion;
using kova_test::parseJson;
namespace sr = kova::features::system_resource;
namespace tessaro = kova::robot_platforms::tessaro;

using SystemResourceCommandsTest = kova_test::CommandFixture;

TEST_F(SystemResourceCommandsTest, EveryOperationSendsItsCommandAndArgs)
{
    const IgnoreCompletion ignore;
    const std::map<std::string, std::string> networkOptions = {{"ssid", "lab"}, {"password", "p w"}};
    const std::vector<unsigned char> image = {0, 0, 0, 0, 1, 2, 3, 255};
    const std::vector<GoldenRow> rows = {
        {"getSystemResource", [&](TessaroTcpClient& c) { c.getSystemResource(ignore); },
         "getsystemresource", Json::Value()},
        {"getPowerStatus", [&](TessaroTcpClient& c) { c.getPowerStatus(ignore); },
         "getpowerstatus", Json::Value()},
        {"wakeUp", [&](TessaroTcpClient& c) { c.wakeUp(ignore); }, "wakeup", Json::Value()},
        {"getVtmVersion", [&](TessaroTcpClient& c) { c.getVtmVersion(ignore); },
         "getvtmversion", Json::Value()},
        {"getLaserScan", [&](TessaroTcpClient& c) { c.getLaserScan(ignore); },
         "getlaserscan", Json::Value()},
        {"getDeviceInfo", [&](TessaroTcpClient& c) { c.getDeviceInfo(ignore); },
         "getdeviceinfo", Json::Value()},
        {"restartModule", [&](TessaroTcpClient& c) { c.restartModule(sr::RestartMode(3), ignore); },
         "restartmodule", parseJson(R"({"restartMode":3})")},
        {"startCalibration", [&](TessaroTcpClient& c) { c.startCalibration(sr::CalibrationType(2), ignore); },
         "startcalibration", parseJson(R"({"calibration_type":2})")},
        {"stopCalibration", [&](TessaroTcpClient& c) { c.stopCalibration(ignore); },
         "stopclabration", Json::Value()},
        {"setSystemParameter", [&](TessaroTcpClient& c) { c.setSystemParameter("", "on", ignore); },
         "setsystemparameter", parseJson(R"({"param":"","value":"on"})")},
        {"getSystemParameter", [&](TessaroTcpClient& c) { c.getSystemParameter("volume", ignore); },
         "getsystemparameter", parseJson(R"({"param":"volume"})")},
        {"getRobotHealth", [&](TessaroTcpClient& c) { c.getRobotHealth(ignore); },
         "getrobothealth", Json::Value()},
        {"clearRobotHealth sends a bare integer", [&](TessaroTcpClient& c) { c.clearRobotHealth(7, ignore); },
         "clearrobothealth", Json::Value(7)},
        {"configNetwork", [&](TessaroTcpClient& c) { c.configNetwork(sr::NetworkMode(1), networkOptions, ignore); },
         "confignetwork", parseJson(R"({"networkmode":1,"option":{"password":"p w","ssid":"lab"}})")},
        {"configNetwork without options", [&](TessaroTcpClient& c) { c.configNetwork(sr::NetworkMode(0), {}, ignore); },
         "confignetwork", parseJson(R"({"networkmode":0,"option":null})")},
        {"getNetworkStatus", [&](TessaroTcpClient& c) { c.getNetworkStatus(ignore); },
         "getnetworkstatus", Json::Value()},
        {"startHeartBeat", [&](TessaroTcpClient& c) { c.startHeartBeat(-5, ignore); },
         "heartbeat", parseJson(R"({"operation":"start","timeout":-5})")},
        {"refreshHeartBeat", [&](TessaroTcpClient& c) { c.refreshHeartBeat(4294967295u, ignore); },
         "heartbeat", parseJson(R"({"operation":"refresh","token":4294967295})")},
        {"stopHeartBeat", [&](TessaroTcpClient& c) { c.stopHeartBeat(4294967295u, ignore); },
         "heartbeat", parseJson(R"({"operation":"stop","token":4294967295})")},
        {"getBinaryConfig", [&](TessaroTcpClient& c) { c.getBinaryConfig(ignore); },
         "getbinaryconfig", Json::Value()},
        {"getRobotConfig", [&](TessaroTcpClient& c) { c.getRobotConfig(ignore); },
         "getrobotconfig", Json::Value()},
        {"updateRobotConfig with null", [&](TessaroTcpClient& c) { c.updateRobotConfig(Json::Value(), ignore); },
         "updaterobotconfig", parseJson(R"({"custom_config":null})")},
        {"updateRobotConfig with an array",
         [&](TessaroTcpClient& c) { c.updateRobotConfig(parseJson(R"([1,"a",{"b":true}])"), ignore); },
         "updaterobotconfig", parseJson(R"({"custom_config":[1,"a",{"b":true}]})")},
        {"voiceRespond", [&](TessaroTcpClient& c) { c.voiceRespond(ignore); }, "voicerespond", Json::Value()},
        {"startFirmwareUpgrade", [&](TessaroTcpClient& c) { c.startFirmwareUpgrade(image, ignore); },
         "startfwupgrade", parseJson(R"({"binary":)" + kova_test::compactJson(kova::json::toJson(image)) + "}")},
        {"startFirmwareUpgrade with an empty image",
         [&](TessaroTcpClient& c) { c.startFirmwareUpgrade({}, ignore); },
         "startfwupgrade", parseJson(R"({"binary":""})")},
        {"publishSensorData with null data",
         [&](TessaroTcpClient& c) { c.publishSensorData("sensors/3/scan", "scan", Json::Value(), ignore); },
         "publishsensordata", parseJson(R"({"data":null,"datatype":"scan","topic":"sensors/3/scan"})")},
    };
    expectRequests(rows);
}

TEST_F(SystemResourceCommandsTest, ValuesWithoutACommandSendNothingAndFailAtOnce)
{
    std::vector<boost::system::error_code> codes;
    const auto intDone = [&](const boost::system::error_code& ec, int value) {
        codes.push_back(ec);
        EXPECT_EQ(0, value);
    };
    const auto boolDone = [&](const boost::system::error_code& ec, bool value) {
        codes.push_back(ec);
        EXPECT_FALSE(value);
    };
    client->getBatteryPercentage(intDone);
    client->getBatteryIsCharging(boolDone);
    client->getDCIsConnected(boolDone);
    client->getBoardTemperature(intDone);
    ASSERT_EQ(4u, codes.size());
    for (const boost::system::error_code& ec : codes)
        EXPECT_EQ(tessaro::make_error_code(tessaro::unsupported_command), ec);

    // The next request on the wire is the first one that has a command.
    client->getPowerStatus(IgnoreCompletion());
    EXPECT_EQ("getpowerstatus", requestAfter(0).command);
}

} // namespace
