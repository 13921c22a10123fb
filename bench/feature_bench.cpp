// Cost of the feature layer over the client: moveBy with a direction through the motion
// planner facade over the sweep planner, and MoveAction::getStatus, each taken in turn in
// one benchmark with invokeAndWait of the same client operation called directly, all on one
// client against the fake controller on loopback, which answers with replies made once;
// every reply is checked. Goal: each feature call within 1.1x of its direct call.
#include <kova/actions/move_action.h>
#include <kova/features/motion_planner.h>
#include <kova/robot_platforms/detail/tessaro_action_factory.h>
#include <kova/robot_platforms/detail/tessaro_sweep_motion_planner_impl.h>
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/system/util/invoke_and_wait.h>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <map>
#include <string>
#include <vector>

#include "alternation.h"
#include "checked.h"
#include "goal_report.h"
#include "support/fake_controller.h"
#include "support/json_text.h"

namespace {

using kova::core::ActionStatus;
using kova::core::Direction;
using kova::features::motion_planner::MoveOptions;
using kova::robot_platforms::detail::TessaroTcpClient;
using kova::robot_platforms::detail::objects::MoveActionInfo;
using kova::system::util::CompletionOf;
using kova::system::util::invokeAndWait;

const unsigned int kActionId = 42;

kova_test::FakeController& fake()
{
    static kova_test::FakeController controller;
    static const bool answering = [] {
        const std::map<std::string, kova_test::FakeReply> replies = {
            {"moveby", kova_test::FakeReply::result(kova_test::parseJson(
                           R"({"timestamp":1,"id":42,"action_name":"MoveAction","action_type":1})"))},
            {"actionstatus", kova_test::FakeReply::result(kova_test::parseJson(R"({"code":1})"))},
        };
        controller.respond([replies](const kova_test::FakeRequest& request) {
            const auto found = replies.find(request.command);
            return found == replies.end() ? std::vector<kova_test::FakeReply>()
                                          : std::vector<kova_test::FakeReply>{found->second};
        });
        return true;
    }();
    (void)answering;
    return controller;
}

const boost::shared_ptr<TessaroTcpClient>& connectedClient()
{
    static const boost::shared_ptr<TessaroTcpClient> connected = [] {
        const boost::shared_ptr<TessaroTcpClient> fresh = boost::make_shared<TessaroTcpClient>();
        invokeAndWait<void>(10000, [&fresh](CompletionOf<void> done) {
            fresh->connect("127.0.0.1", fake().port(), done);
        });
        return fresh;
    }();
    return connected;
}

// The shared connected client; null (the benchmark ended) when it cannot connect.
boost::shared_ptr<TessaroTcpClient> client(benchmark::State& state)
{
    boost::shared_ptr<TessaroTcpClient> c;
    kova_bench::checked(state, "connect", [&] {
        c = connectedClient();
        return true;
    });
    return c;
}

void BM_MoveBy(benchmark::State& state)
{
    const boost::shared_ptr<TessaroTcpClient> c = client(state);
    if (!c)
        return;
    const kova::features::MotionPlanner planner(
        boost::make_shared<kova::robot_platforms::detail::TessaroSweepMotionPlannerImpl>(c));
    kova_bench::alternate(
        state, "planner_us", [&] { return planner.moveBy(Direction(0)).getActionId() == kActionId; },
        "direct_us",
        [&] {
            return invokeAndWait<MoveActionInfo>(30000, [c](CompletionOf<MoveActionInfo> done) {
                       c->moveBy(Direction(0), MoveOptions(), done);
                   }).id == kActionId;
        });
}
BENCHMARK(BM_MoveBy)->UseRealTime()->MinWarmUpTime(0.2);

void BM_GetStatus(benchmark::State& state)
{
    const boost::shared_ptr<TessaroTcpClient> c = client(state);
    if (!c)
        return;
    MoveActionInfo info;
    info.id = kActionId;
    info.action_type = 1;
    const kova::actions::MoveAction action = kova::robot_platforms::detail::createActionFromInfo(c, info);
    kova_bench::alternate(
        state, "action_us", [&] { return action.getStatus() == kova::core::ActionStatusRunning; }, "direct_us",
        [&] {
            return invokeAndWait<ActionStatus>(30000, [c](CompletionOf<ActionStatus> done) {
                       c->getActionStatus(kActionId, done);
                   }) == kova::core::ActionStatusRunning;
        });
}
BENCHMARK(BM_GetStatus)->UseRealTime()->MinWarmUpTime(0.2);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("move_by", {"BM_MoveBy", "planner_us"}, {"BM_MoveBy", "direct_us"}, 1.1);
    goals.atMost("get_status", {"BM_GetStatus", "action_us"}, {"BM_GetStatus", "direct_us"}, 1.1);
    return goals.run(argc, argv);
}
