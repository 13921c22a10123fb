// Cost of the feature layer over the client: moveBy with a direction through the motion
// planner facade over the sweep planner, and MoveAction::getStatus, each beside
// invokeAndWait of the same client operation called directly, all on one client against
// the fake controller on loopback, which answers with replies made once. Goal: each
// feature call within 1.1x of its direct call.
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

const boost::shared_ptr<TessaroTcpClient>& client()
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

void BM_DirectMoveBy(benchmark::State& state)
{
    const boost::shared_ptr<TessaroTcpClient> c = client();
    for (auto _ : state) {
        benchmark::DoNotOptimize(invokeAndWait<MoveActionInfo>(30000, [c](CompletionOf<MoveActionInfo> done) {
            c->moveBy(Direction(0), MoveOptions(), done);
        }));
    }
}
BENCHMARK(BM_DirectMoveBy)->UseRealTime()->MinWarmUpTime(0.2);

void BM_PlannerMoveBy(benchmark::State& state)
{
    const kova::features::MotionPlanner planner(
        boost::make_shared<kova::robot_platforms::detail::TessaroSweepMotionPlannerImpl>(client()));
    for (auto _ : state)
        benchmark::DoNotOptimize(planner.moveBy(Direction(0)));
}
BENCHMARK(BM_PlannerMoveBy)->UseRealTime()->MinWarmUpTime(0.2);

void BM_DirectGetStatus(benchmark::State& state)
{
    const boost::shared_ptr<TessaroTcpClient> c = client();
    for (auto _ : state) {
        benchmark::DoNotOptimize(invokeAndWait<ActionStatus>(30000, [c](CompletionOf<ActionStatus> done) {
            c->getActionStatus(kActionId, done);
        }));
    }
}
BENCHMARK(BM_DirectGetStatus)->UseRealTime()->MinWarmUpTime(0.2);

void BM_ActionGetStatus(benchmark::State& state)
{
    MoveActionInfo info;
    info.id = kActionId;
    info.action_type = 1;
    const kova::actions::MoveAction action = kova::robot_platforms::detail::createActionFromInfo(client(), info);
    for (auto _ : state)
        benchmark::DoNotOptimize(action.getStatus());
}
BENCHMARK(BM_ActionGetStatus)->UseRealTime()->MinWarmUpTime(0.2);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("move_by", "BM_PlannerMoveBy", "BM_DirectMoveBy", 1.1);
    goals.atMost("get_status", "BM_ActionGetStatus", "BM_DirectGetStatus", 1.1);
    return goals.run(argc, argv);
}
