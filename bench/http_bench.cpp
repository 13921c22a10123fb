// The HTTPS connection on loopback against the fake agent: one small GET through
// TessaroHttpsConnection beside curl_easy_perform of the same request (same options, one
// reused easy handle), and 16 requests in flight beside the same 16 one after the other,
// where the agent takes 2 ms per reply as a service would. Goals: one request within 2x of
// the plain easy call; 16 in flight at least 3x sooner than 16 in sequence.
//
// libcurl's trace (the transport sets CURLOPT_VERBOSE, and so does the baseline) goes to
// standard error: run with 2>/dev/null for a readable table.
#include <kova/robot_platforms/detail/tessaro_https_connection.h>

#include "goal_report.h"
#include "support/fake_agent.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <curl/curl.h>

#include <condition_variable>
#include <mutex>
#include <string>

namespace {

using kova::robot_platforms::detail::TessaroHttpsConnection;
using kova::robot_platforms::detail::TessaroHttpsRequest;
using kova::robot_platforms::detail::TessaroHttpsRequestPtr;
using kova::robot_platforms::detail::TessaroHttpsResponse;
using kova_test::AgentReply;
using kova_test::AgentRequest;

const char* const kAccept = "Accept: application/vnd.quorvik.cloud.version+json";
const std::string kBody = R"({"x":1.5,"y":2.5,"z":0,"yaw":0.5,"pitch":0,"roll":0})";

kova_test::FakeAgent& agent()
{
    static kova_test::FakeAgent fake;
    static const bool answering = [] {
        fake.respond([](const AgentRequest& request) {
            AgentReply reply = AgentReply::ok(kBody).header("Content-Type: application/json");
            if (request.target == "/tessaro/work")
                reply.delayed(std::chrono::milliseconds(2));
            return reply;
        });
        return true;
    }();
    (void)answering;
    return fake;
}

// Counts completions and lets the benchmark wait for a number of them.
class Completions
{
public:
    TessaroHttpsConnection::Completion completion()
    {
        return [this](const boost::system::error_code&, const TessaroHttpsRequest&, const TessaroHttpsResponse&) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++done_;
            changed_.notify_all();
        };
    }

    void waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&]() { return done_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t done_ = 0;
};

struct ConnectionFixture
{
    ConnectionFixture()
    {
        connection->setHost(agent().url(), 0);
        connection->start();
    }
    ~ConnectionFixture() { connection->stop(); }

    TessaroHttpsRequestPtr request(const std::string& uri) const
    {
        TessaroHttpsRequestPtr made = boost::make_shared<TessaroHttpsRequest>("GET", uri);
        made->setHeader("Accept", "application/vnd.quorvik.cloud.version+json");
        return made;
    }

    boost::shared_ptr<TessaroHttpsConnection> connection = boost::make_shared<TessaroHttpsConnection>();
    Completions completions;
    std::size_t sent = 0;
};

void BM_ConnectionGet(benchmark::State& state)
{
    ConnectionFixture fixture;
    for (auto _ : state) {
        fixture.connection->sendRequest(fixture.request("/tessaro/pose"), fixture.completions.completion());
        fixture.completions.waitFor(++fixture.sent);
    }
}
BENCHMARK(BM_ConnectionGet)->UseRealTime();

std::size_t collect(char*, std::size_t size, std::size_t count, void* bytes)
{
    *static_cast<std::size_t*>(bytes) += size * count;
    return size * count;
}

void BM_EasyPerformGet(benchmark::State& state)
{
    const std::string url = agent().url() + "/tessaro/pose";
    curl_slist* headers = curl_slist_append(nullptr, kAccept);
    headers = curl_slist_append(headers, "Expect:");
    CURL* easy = curl_easy_init();
    std::size_t received = 0;
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 500L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &received);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    for (auto _ : state) {
        if (curl_easy_perform(easy) != CURLE_OK) {
            state.SkipWithError("curl_easy_perform failed");
            break;
        }
    }
    benchmark::DoNotOptimize(received);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
}
BENCHMARK(BM_EasyPerformGet)->UseRealTime();

const std::size_t kBatch = 16;

void BM_SixteenInFlight(benchmark::State& state)
{
    ConnectionFixture fixture;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBatch; ++i)
            fixture.connection->sendRequest(fixture.request("/tessaro/work"), fixture.completions.completion());
        fixture.sent += kBatch;
        fixture.completions.waitFor(fixture.sent);
    }
}
BENCHMARK(BM_SixteenInFlight)->UseRealTime();

void BM_SixteenInSequence(benchmark::State& state)
{
    ConnectionFixture fixture;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBatch; ++i) {
            fixture.connection->sendRequest(fixture.request("/tessaro/work"), fixture.completions.completion());
            fixture.completions.waitFor(++fixture.sent);
        }
    }
}
BENCHMARK(BM_SixteenInSequence)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("single_get", "BM_ConnectionGet", "BM_EasyPerformGet", 2.0);
    goals.atLeast("in_flight_16", "BM_SixteenInSequence", "BM_SixteenInFlight", 3.0);
    return goals.run(argc, argv);
}
