// Cost of the typed client over the bare connection: one synchronous getPose round trip
// through invokeAndWait against the same round trip of the command sent straight on a
// connection, taken in turn in one benchmark against one fake controller on loopback, which
// answers with a reply made once; every reply is checked. Each run starts its own fake. With
// pinned:1 its threads (fake, client and connection) share one CPU: spread over the
// machine, each side's round trip came out about 45 or about 70 us by where its I/O thread
// landed, and repetitions gave 0.65 to 1.60. Goal, pinned: the client within 1.3x of the
// connection alone. With pinned:0 the threads go where the scheduler puts them, as a
// user's do: the same ratio, printed as a figure.
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>
#include <kova/system/util/invoke_and_wait.h>

#include <benchmark/benchmark.h>
#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include <optional>
#include <vector>

#include "alternation.h"
#include "checked.h"
#include "one_cpu.h"
#include "goal_report.h"
#include "support/fake_controller.h"
#include "support/json_text.h"

namespace {

using namespace boost::placeholders;
using kova::robot_platforms::detail::TessaroTcpClient;
using kova::robot_platforms::detail::TessaroTcpConnection;
using kova::robot_platforms::detail::TessaroTcpRequest;
using kova::robot_platforms::detail::TessaroTcpResponse;
using kova::system::util::invokeAndWait;

const char* const poseResult = R"({"x":1.5,"y":2.5,"z":0,"yaw":0.5,"pitch":0,"roll":0})";

// Every request answered with the same pose, its reply made once.
void answerPoses(kova_test::FakeController& fake)
{
    fake.respond([reply = kova_test::FakeReply::result(kova_test::parseJson(poseResult))](
                     const kova_test::FakeRequest&) { return std::vector<kova_test::FakeReply>{reply}; });
}

void BM_GetPose(benchmark::State& state)
{
    std::optional<kova_bench::OneCpu> cpu; // before any thread of the run starts
    if (state.range(0) != 0)
        cpu.emplace();
    kova_test::FakeController fake;
    answerPoses(fake);
    const boost::shared_ptr<TessaroTcpConnection> connection(new TessaroTcpConnection());
    const boost::shared_ptr<TessaroTcpClient> client = boost::make_shared<TessaroTcpClient>();
    const bool connected = kova_bench::checked(state, "connect", [&] {
        invokeAndWait<void>(10000, [&](kova::system::util::CompletionOf<void> done) {
            connection->connect("127.0.0.1", fake.port(), done);
            connection->startIoThread();
        });
        invokeAndWait<void>(10000, boost::bind(&TessaroTcpClient::connect, client, "127.0.0.1",
                                               static_cast<int>(fake.port()), _1));
        return true;
    });
    bool hasPose = false; // outlives every completion: the I/O thread is joined below
    if (connected) {
        kova_bench::alternate(
            state, "client_us",
            [&] {
                return invokeAndWait<kova::core::Pose>(30000, boost::bind(&TessaroTcpClient::getPose, client, _1))
                           .yaw() == 0.5;
            },
            "connection_us",
            [&] {
                const boost::shared_ptr<TessaroTcpRequest> request = boost::make_shared<TessaroTcpRequest>("getpose");
                hasPose = false;
                invokeAndWait<void>(30000, [&](kova::system::util::CompletionOf<void> done) {
                    connection->sendRequest(request, [done, &hasPose](const boost::system::error_code& code,
                                                                      const TessaroTcpRequest&,
                                                                      const TessaroTcpResponse& response) {
                        hasPose = !code && response.result().isMember("yaw");
                        done(code);
                    });
                });
                return hasPose;
            });
    }
    connection->disconnect();
    connection->joinIoThread();
}
BENCHMARK(BM_GetPose)->ArgName("pinned")->Arg(1)->Arg(0)->UseRealTime()->MinWarmUpTime(0.2);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("get_pose", {"BM_GetPose/pinned:1", "client_us"}, {"BM_GetPose/pinned:1", "connection_us"}, 1.3);
    goals.figure("get_pose_unpinned", {"BM_GetPose/pinned:0", "client_us"}, {"BM_GetPose/pinned:0", "connection_us"});
    return goals.run(argc, argv);
}
