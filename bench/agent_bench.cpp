// The agent platform on loopback against the fake agent: getPose through
// TessaroAgentPlatform (platform, feature, client and decoder layers, and the synchronous
// wait) and the same GET sent straight through TessaroHttpsConnection, taken in turn in one
// benchmark against one fake agent. Both sides wait through the same synchronizer, each for
// 30 s at most: a wait that runs out ends the benchmark with an error. Goal: the layers
// above the connection cost at most 1.3x the bare request.
//
// Every reply is checked (the pose read; no error, status 200 and a body); a failure ends
// the benchmark. libcurl's trace (the transport sets CURLOPT_VERBOSE) goes to standard
// error: run with 2>/dev/null for a readable table.
#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/detail/tessaro_https_connection.h>
#include <kova/robot_platforms/tessaro_agent_platform.h>
#include <kova/system/util/invoke_and_wait.h>

#include "alternation.h"
#include "goal_report.h"
#include "support/fake_agent.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <string>

namespace {

using kova::robot_platforms::TessaroAgentPlatform;
using kova::robot_platforms::detail::TessaroHttpsConnection;
using kova::robot_platforms::detail::TessaroHttpsRequest;
using kova::robot_platforms::detail::TessaroHttpsResponse;
using kova::system::util::CompletionOf;
using kova::system::util::invokeAndWait;

const char kPoseUri[] = "/tessaro/locationprovider/pose";
const int kWaitMs = kova::robot_platforms::detail::kFeatureRequestTimeoutMs; // the platform's wait

kova_test::FakeAgent& agent()
{
    static kova_test::FakeAgent fake;
    static const bool answering = [] {
        fake.respond([](const kova_test::AgentRequest&) {
            return kova_test::AgentReply::ok(R"({"pitch":0,"roll":0,"x":1.5,"y":2.5,"yaw":0.5,"z":0})");
        });
        return true;
    }();
    (void)answering;
    return fake;
}

void BM_GetPose(benchmark::State& state)
{
    const TessaroAgentPlatform platform = TessaroAgentPlatform::connect("127.0.0.1", agent().port());
    const auto connection = boost::make_shared<TessaroHttpsConnection>();
    connection->setHost("127.0.0.1", agent().port());
    connection->start();
    bool ok = false; // outlives every completion: the connection is stopped below
    kova_bench::alternate(
        state, "platform_us", [&] { return platform.getPose().x() == 1.5; }, "connection_us",
        [&] {
            const auto request = boost::make_shared<TessaroHttpsRequest>("GET", kPoseUri);
            request->setHeader("Accept", "application/vnd.quorvik.cloud.version+json");
            ok = false;
            invokeAndWait<void>(kWaitMs, [&](CompletionOf<void> done) {
                connection->sendRequest(request, [done, &ok](const boost::system::error_code& code,
                                                             const TessaroHttpsRequest&,
                                                             const TessaroHttpsResponse& response) {
                    ok = !code && response.statusCode() == 200 && !response.body().empty();
                    done(code);
                });
            });
            return ok;
        });
    connection->stop();
    platform.disconnect();
}
BENCHMARK(BM_GetPose)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("get_pose", {"BM_GetPose", "platform_us"}, {"BM_GetPose", "connection_us"}, 1.3);
    return goals.run(argc, argv);
}
