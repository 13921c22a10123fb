// The HTTPS connection on loopback. Each benchmark alternates the measured side and its
// baseline in one loop over one server and reports both as counters:
//   BM_SingleGet      one small GET through TessaroHttpsConnection beside curl_easy_perform of
//                     the same request on a reused easy handle on the caller's thread. With
//                     trace:1 the handle writes libcurl's trace to standard error as the
//                     transport does; goal: at most 1.3x. With trace:0 it is quiet: a figure.
//   BM_Sixteen        16 requests in flight beside the same 16 one after the other, where the
//                     agent takes 2 ms per reply as a service would; goal: at least 5x sooner.
//   BM_LargeReply     the peak growth of the process's resident memory while one 200 MB reply
//                     comes through the connection, beside the body's size; goal: at most 1.3x.
//   BM_ManyHttps      200 concurrent HTTPS requests on a fresh connection verifying against a
//                     bundle of the system's CA certificates with the test CA added (read as the
//                     system store is), beside the same against the test CA's file alone;
//                     goal: at most 1.5x.
//   BM_StopTlsInFlight  the time stop takes with 200 TLS transfers in flight, once the first
//                     has reached the agent (a figure only).
//
// libcurl's trace (the transport sets CURLOPT_VERBOSE) goes to standard error: run with
// 2>/dev/null for a readable table.
#include <kova/robot_platforms/detail/tessaro_https_connection.h>

#include "alternation.h"
#include "completions.h"
#include "goal_report.h"
#include "resident_memory.h"
#include "support/fake_agent.h"
#include "support/test_certificates.h"

#include <benchmark/benchmark.h>
#include <boost/asio/error.hpp>
#include <boost/make_shared.hpp>
#include <curl/curl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using kova::robot_platforms::detail::TessaroHttpsConnection;
using kova::robot_platforms::detail::TessaroHttpsRequest;
using kova::robot_platforms::detail::TessaroHttpsRequestPtr;
using kova::robot_platforms::detail::TessaroHttpsResponse;
using kova_test::AgentReply;
using kova_test::AgentRequest;
using Clock = std::chrono::steady_clock;

const char* const kAccept = "Accept: application/vnd.quorvik.cloud.version+json";
const std::string kBody = R"({"x":1.5,"y":2.5,"z":0,"yaw":0.5,"pitch":0,"roll":0})";
const std::chrono::seconds kPatience(60);

AgentReply poseReply(const AgentRequest& request)
{
    AgentReply reply = AgentReply::ok(kBody).header("Content-Type: application/json");
    if (request.target == "/tessaro/work")
        reply.delayed(std::chrono::milliseconds(2));
    if (request.target == "/tessaro/held")
        reply.held();
    return reply;
}

kova_test::FakeAgent& agent()
{
    static kova_test::FakeAgent fake;
    static const bool answering = (fake.respond(&poseReply), true);
    (void)answering;
    return fake;
}

// A completion that expects `expected`: success with a 200 reply of the given body size, or
// the error code when it is set.
TessaroHttpsConnection::Completion expecting(kova_bench::Completions& completions,
                                             std::size_t bodySize = kBody.size(),
                                             boost::system::error_code expected = {})
{
    return [&completions, bodySize, expected](const boost::system::error_code& ec, const TessaroHttpsRequest&,
                                              const TessaroHttpsResponse& response) {
        completions.add(ec, expected ? ec == expected
                                     : !ec && response.transferResult() == CURLE_OK &&
                                           response.statusCode() == 200 && response.body().size() == bodySize);
    };
}

TessaroHttpsRequestPtr request(const std::string& uri)
{
    TessaroHttpsRequestPtr made = boost::make_shared<TessaroHttpsRequest>("GET", uri);
    made->setHeader("Accept", "application/vnd.quorvik.cloud.version+json");
    return made;
}

struct ConnectionFixture
{
    explicit ConnectionFixture(const std::string& url, const std::string& caFile = std::string())
    {
        connection->setCaFile(caFile);
        connection->setHost(url, 0);
        connection->start();
    }
    ~ConnectionFixture() { connection->stop(); }

    // Sends `count` requests for `uri` at once; false when one of them failed.
    bool exchange(const std::string& uri, std::size_t count = 1, std::size_t bodySize = kBody.size())
    {
        for (std::size_t i = 0; i < count; ++i)
            connection->sendRequest(request(uri), expecting(completions, bodySize));
        sent += count;
        return completions.waitFor(sent, kPatience);
    }

    boost::shared_ptr<TessaroHttpsConnection> connection = boost::make_shared<TessaroHttpsConnection>();
    kova_bench::Completions completions;
    std::size_t sent = 0;
};

std::size_t collect(char*, std::size_t size, std::size_t count, void* bytes)
{
    *static_cast<std::size_t*>(bytes) += size * count;
    return size * count;
}

// The baseline: one reused easy handle on the caller's thread, the transport's options; the
// trace (to standard error, where the transport's goes) only when `traced`.
class EasyGet
{
public:
    EasyGet(const std::string& url, bool traced) : url_(url)
    {
        curl_easy_setopt(easy_, CURLOPT_VERBOSE, traced ? 1L : 0L);
        headers_ = curl_slist_append(headers_, kAccept);
        headers_ = curl_slist_append(headers_, "Expect:");
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "GET");
        curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, 500L);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &received_);
    }
    ~EasyGet()
    {
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    // One GET; true when it brought a 200 reply with the whole body.
    bool perform()
    {
        received_ = 0;
        long status = 0;
        return curl_easy_perform(easy_) == CURLE_OK &&
               curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status == 200 &&
               received_ == kBody.size();
    }

private:
    std::string url_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::size_t received_ = 0;
};

void BM_SingleGet(benchmark::State& state)
{
    ConnectionFixture fixture(agent().url());
    EasyGet easy(agent().url() + "/tessaro/pose", state.range(0) != 0);
    kova_bench::alternate(
        state, "connection_us", [&] { return fixture.exchange("/tessaro/pose"); }, "easy_us",
        [&] { return easy.perform(); });
}
BENCHMARK(BM_SingleGet)->ArgName("trace")->Arg(1)->Arg(0)->UseRealTime();

const std::size_t kBatch = 16;

void BM_Sixteen(benchmark::State& state)
{
    ConnectionFixture fixture(agent().url());
    const std::string uri = "/tessaro/work";
    kova_bench::alternate(
        state, "in_flight_us", [&] { return fixture.exchange(uri, kBatch); }, "in_sequence_us",
        [&] {
            for (std::size_t i = 0; i < kBatch; ++i)
                if (!fixture.exchange(uri))
                    return false;
            return true;
        });
}
BENCHMARK(BM_Sixteen)->UseRealTime();

// ---------------------------------------------------------------------------------------
// One large reply, written from a small buffer so that only the receiving side holds it.

const std::size_t kLargeBody = 200u * 1000u * 1000u;

class StreamingServer
{
public:
    StreamingServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this]() { serve(); });
    }
    ~StreamingServer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        if (thread_.joinable())
            thread_.join();
    }

    bool listening() const { return port_ != 0; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void serve()
    {
        for (;;) {
            const int peer = ::accept(listener_, nullptr, nullptr);
            if (peer < 0)
                return;
            while (answer(peer)) {
            }
            ::close(peer);
        }
    }

    // Reads one request head and writes the reply; false when the peer went.
    static bool answer(int peer)
    {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::read(peer, buffer, sizeof(buffer));
            if (n <= 0)
                return false;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        const std::string header = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kLargeBody) + "\r\n\r\n";
        if (!writeAll(peer, header.data(), header.size()))
            return false;
        static const std::vector<char> piece(1u << 20, 'm');
        for (std::size_t left = kLargeBody; left > 0;) {
            const std::size_t size = std::min(left, piece.size());
            if (!writeAll(peer, piece.data(), size))
                return false;
            left -= size;
        }
        return true;
    }

    static bool writeAll(int peer, const char* data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::send(peer, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

void BM_LargeReply(benchmark::State& state)
{
    StreamingServer server;
    if (!server.listening()) {
        state.SkipWithError("the streaming server could not listen");
        return;
    }
    ConnectionFixture fixture(server.url());
    double peakGrowth = 0;
    for (auto _ : state) {
        const double before = kova_bench::resetPeak();
        if (before == 0) {
            state.SkipWithError("the peak resident size cannot be reset");
            return;
        }
        if (!fixture.exchange("/tessaro/large", 1, kLargeBody)) {
            state.SkipWithError("the large reply did not come whole");
            return;
        }
        peakGrowth = std::max(peakGrowth, kova_bench::peakResidentBytes() - before);
    }
    state.counters["peak_growth_bytes"] = peakGrowth;
    state.counters["body_bytes"] = static_cast<double>(kLargeBody);
}
BENCHMARK(BM_LargeReply)->UseRealTime()->Iterations(2);

// ---------------------------------------------------------------------------------------
// HTTPS: 200 at once against the fake agent serving the test certificate.

const std::size_t kConcurrent = 200;

struct Tls
{
    Tls()
    {
        if (!certificates.made())
            return;
        // The system's bundle with the test CA added: as many certificates to read as the
        // system store has.
        std::ifstream system("/etc/ssl/certs/ca-certificates.crt");
        std::ifstream test(certificates.caFile());
        std::ofstream bundle(systemLikeBundle);
        bundle << system.rdbuf() << test.rdbuf();
        ready = system.good() && bundle.good();
        if (ready)
            agent.reset(new kova_test::FakeAgent(certificates.server("localhost")));
        if (agent)
            agent->respond(&poseReply);
    }

    kova_test::TestCertificates certificates;
    std::string systemLikeBundle = certificates.file("system-like-bundle.pem");
    bool ready = false;
    std::unique_ptr<kova_test::FakeAgent> agent;
};

Tls& tls()
{
    static Tls made;
    return made;
}

// 200 requests at once on a fresh connection verifying against `caFile`; false on a failure.
bool concurrentHttps(const std::string& caFile)
{
    ConnectionFixture fixture(tls().agent->url(), caFile);
    return fixture.exchange("/tessaro/pose", kConcurrent);
}

void BM_ManyHttps(benchmark::State& state)
{
    if (!tls().ready) {
        state.SkipWithError("the test certificates or the system bundle are missing");
        return;
    }
    kova_bench::alternate(
        state, "system_store_us", [] { return concurrentHttps(tls().systemLikeBundle); }, "ca_file_us",
        [] { return concurrentHttps(tls().certificates.caFile()); });
}
BENCHMARK(BM_ManyHttps)->UseRealTime()->Iterations(3);

void BM_StopTlsInFlight(benchmark::State& state)
{
    if (!tls().ready) {
        state.SkipWithError("the test certificates or the system bundle are missing");
        return;
    }
    kova_test::FakeAgent& agent = *tls().agent;
    for (auto _ : state) {
        const std::size_t before = agent.requests().size();
        kova_bench::Completions completions;
        {
            boost::shared_ptr<TessaroHttpsConnection> connection = boost::make_shared<TessaroHttpsConnection>();
            connection->setCaFile(tls().systemLikeBundle);
            connection->setHost(agent.url(), 0);
            connection->start();
            for (std::size_t i = 0; i < kConcurrent; ++i)
                connection->sendRequest(request("/tessaro/held"),
                                        expecting(completions, 0, boost::asio::error::operation_aborted));
            // Stopped while the worker is still making the others' TLS connections.
            if (!agent.waitForRequests(before + 1, kPatience)) {
                state.SkipWithError("no TLS transfer reached the agent");
                return;
            }
            const Clock::time_point start = Clock::now();
            connection->stop();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
        agent.release();
        if (!completions.waitFor(kConcurrent, kPatience)) {
            state.SkipWithError("a transfer in flight did not complete once with operation_aborted");
            return;
        }
    }
}
BENCHMARK(BM_StopTlsInFlight)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("single_get", {"BM_SingleGet/trace:1", "connection_us"}, {"BM_SingleGet/trace:1", "easy_us"},
                 1.3);
    goals.figure("single_get_quiet_baseline", {"BM_SingleGet/trace:0", "connection_us"},
                 {"BM_SingleGet/trace:0", "easy_us"});
    goals.atLeast("in_flight_16", {"BM_Sixteen", "in_sequence_us"}, {"BM_Sixteen", "in_flight_us"}, 5.0);
    goals.atMost("large_reply_peak_rss", {"BM_LargeReply", "peak_growth_bytes"}, {"BM_LargeReply", "body_bytes"},
                 1.3);
    goals.atMost("https_200_system_store", {"BM_ManyHttps", "system_store_us"}, {"BM_ManyHttps", "ca_file_us"},
                 1.5);
    return goals.run(argc, argv);
}
