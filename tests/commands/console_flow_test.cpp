// The client driven as the operator console drives it: one blocking call at a time.
#include "support/fake_controller.h"
#include "support/json_text.h"

#include <kova/json/core_value_converters.h>
#include <kova/json/map_converters.h>
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/system/util/invoke_and_wait.h>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <atomic>

namespace {

using kova::core::ActionStatus;
using kova::robot_platforms::detail::TessaroTcpClient;
using kova::robot_platforms::detail::objects::MoveActionInfo;
using kova::system::util::CompletionOf;
using kova::system::util::invokeAndWait;
using kova_test::FakeReply;
using kova_test::FakeRequest;
using kova_test::parseJson;
namespace lp = kova::features::location_provider;
namespace mp = kova::features::motion_planner;

const int waitMs = 30000;

Json::Value action(unsigned int id)
{
    Json::Value result;
    result["timestamp"] = 1000 + id;
    result["id"] = id;
    result["action_name"] = "MoveAction";
    result["action_type"] = 1;
    return result;
}

TEST(ConsoleFlowTest, MovePollCancelAndReadTheRobot)
{
    lp::BitmapMap bitmap = lp::BitmapMap::create();
    bitmap.setMapData(-0.5f, -0.5f, 8, 4, 0.125f, std::vector<std::uint8_t>(32, 127), 5);
    const Json::Value mapJson = kova::json::toJson<lp::Map>(bitmap);

    kova_test::FakeController fake;
    std::atomic<int> statusPolls{0};
    fake.respond([&](const FakeRequest& request) -> std::vector<FakeReply> {
        if (request.command == "moveby")
            return {FakeReply::result(action(request.args["direction"].asInt() == 0 ? 8 : 9))};
        if (request.command == "actionstatus") {
            const int poll = ++statusPolls;
            Json::Value status;
            status["code"] = poll < 3 ? 1 : 2; // running twice, then finished
            return {FakeReply::result(status)};
        }
        if (request.command == "cancelaction")
            return {FakeReply::result(parseJson(R"({"code":0,"codestr":"done"})"))};
        if (request.command == "getpose")
            return {FakeReply::result(parseJson(R"({"x":1.5,"y":2.5,"z":0,"yaw":0.25,"pitch":0,"roll":0})"))};
        if (request.command == "getpowerstatus")
            return {FakeReply::result(parseJson(R"({"batteryPercentage":76,"isCharging":false,"isDCConnected":false})"))};
        if (request.command == "getmapdata")
            return {FakeReply::result(mapJson)};
        return {};
    });

    const boost::shared_ptr<TessaroTcpClient> client = boost::make_shared<TessaroTcpClient>();
    invokeAndWait<void>(10000, [&](CompletionOf<void> done) { client->connect("127.0.0.1", fake.port(), done); });

    const MoveActionInfo forward = invokeAndWait<MoveActionInfo>(waitMs, [&](CompletionOf<MoveActionInfo> done) {
        client->moveBy(kova::core::Direction(0), mp::MoveOptions(), done);
    });
    EXPECT_EQ(8u, forward.id);

    ActionStatus status = kova::core::ActionStatusWaitingForStart;
    for (int poll = 0; poll < 10 && status != kova::core::ActionStatusFinished; ++poll)
        status = invokeAndWait<ActionStatus>(waitMs, [&](CompletionOf<ActionStatus> done) {
            client->getActionStatus(forward.id, done);
        });
    EXPECT_EQ(kova::core::ActionStatusFinished, status);
    EXPECT_EQ(3, statusPolls.load());

    const MoveActionInfo turn = invokeAndWait<MoveActionInfo>(waitMs, [&](CompletionOf<MoveActionInfo> done) {
        client->moveBy(kova::core::Direction(2), mp::MoveOptions(), done);
    });
    invokeAndWait<void>(waitMs, [&](CompletionOf<void> done) { client->cancelAction(turn.id, done); });

    const kova::core::Pose pose =
        invokeAndWait<kova::core::Pose>(waitMs, [&](CompletionOf<kova::core::Pose> done) { client->getPose(done); });
    EXPECT_EQ(kova::core::Location(1.5, 2.5, 0), pose.location());
    EXPECT_EQ(0.25, pose.rotation().yaw());

    const auto power = invokeAndWait<kova::features::system_resource::PowerStatus>(
        waitMs, [&](CompletionOf<kova::features::system_resource::PowerStatus> done) { client->getPowerStatus(done); });
    EXPECT_EQ(76, power.batteryPercentage);

    const lp::Map map = invokeAndWait<lp::Map>(waitMs, [&](CompletionOf<lp::Map> done) {
        client->getMapData(lp::MapTypeBitmapMap, kova::core::Rectangle(), lp::MapKindExploreMap, done);
    });
    EXPECT_EQ(bitmap.getMapData(), lp::BitmapMap::fromMap(map).getMapData());

    std::vector<std::string> commands;
    for (const FakeRequest& request : fake.requests())
        commands.push_back(request.command);
    EXPECT_EQ((std::vector<std::string>{"moveby", "actionstatus", "actionstatus", "actionstatus", "moveby",
                                        "cancelaction", "getpose", "getpowerstatus", "getmapdata"}),
              commands);
    EXPECT_EQ(parseJson(R"({"id":9})"), fake.requests()[5].args);
}

} // namespace
