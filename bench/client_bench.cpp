// Cost of the typed client over the bare connection: one synchronous getPose round trip
// through invokeAndWait against the same round trip of a small command sent straight on
// the connection, both against the fake controller on loopback. Goal: the client within
// 1.3x of the connection alone; the ratio is printed after the run.
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>
#include <kova/system/util/invoke_and_wait.h>

#include <benchmark/benchmark.h>
#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include <cstdio>
#include <map>
#include <string>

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

kova_test::FakeController& fake()
{
    static kova_test::FakeController controller;
    static const bool answering = [] {
        controller.respond([](const kova_test::FakeRequest&) {
            return std::vector<kova_test::FakeReply>{kova_test::FakeReply::result(kova_test::parseJson(poseResult))};
        });
        return true;
    }();
    (void)answering;
    return controller;
}

std::map<std::string, double>& nsPerCall()
{
    static std::map<std::string, double> results;
    return results;
}

void record(benchmark::State& state, const std::string& name, double seconds)
{
    if (state.iterations() > 0)
        nsPerCall()[name] = seconds * 1e9 / static_cast<double>(state.iterations());
}

void BM_ConnectionRoundTrip(benchmark::State& state)
{
    const boost::shared_ptr<TessaroTcpConnection> connection(new TessaroTcpConnection());
    invokeAndWait<void>(10000, [&](kova::system::util::CompletionOf<void> done) {
        connection->connect("127.0.0.1", fake().port(), done);
        connection->startIoThread();
    });
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const boost::shared_ptr<TessaroTcpRequest> request = boost::make_shared<TessaroTcpRequest>("getpose");
        invokeAndWait<void>(30000, [&](kova::system::util::CompletionOf<void> done) {
            connection->sendRequest(request, [done](const boost::system::error_code& code,
                                                    const TessaroTcpRequest&, const TessaroTcpResponse&) {
                done(code);
            });
        });
    }
    record(state, "connection", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    connection->disconnect();
    connection->joinIoThread();
}
BENCHMARK(BM_ConnectionRoundTrip)->UseRealTime();

void BM_ClientGetPose(benchmark::State& state)
{
    const boost::shared_ptr<TessaroTcpClient> client = boost::make_shared<TessaroTcpClient>();
    invokeAndWait<void>(10000, boost::bind(&TessaroTcpClient::connect, client, "127.0.0.1",
                                           static_cast<int>(fake().port()), _1));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            invokeAndWait<kova::core::Pose>(30000, boost::bind(&TessaroTcpClient::getPose, client, _1)));
    }
    record(state, "client", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_ClientGetPose)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const std::map<std::string, double>& results = nsPerCall();
    if (results.count("connection") && results.count("client")) {
        const double ratio = results.at("client") / results.at("connection");
        std::printf("client getPose / connection round trip: %.2fx (goal <= 1.30x): %s\n", ratio,
                    ratio <= 1.3 ? "met" : "missed");
    }
    return 0;
}
