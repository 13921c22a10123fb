// The controller link on loopback. Single round trips of "getpose" through the connection,
// and a raw ping-pong of byte-identical request and reply between two plain sockets, both
// against the same minimal server (TCP_NODELAY on both ends), with the p50 and p99 of one
// round trip; the connection with 16 callers in flight; the framing of 1 MiB and 8 MiB
// frames fed in 1460-byte and 64 KiB reads.
// Goals: one round trip through the connection within 2.5x of the raw ping-pong at p50
// and 3x at p99; 16 callers reach at least 4x the one-caller rate; framing 8 MiB takes at
// most 10x the time of 1 MiB.
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include "goal_report.h"

#include <benchmark/benchmark.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using kova::robot_platforms::detail::TessaroTcpConnection;
using kova::robot_platforms::detail::TessaroTcpConnectionHandler;
using kova::robot_platforms::detail::TessaroTcpRequest;
using kova::robot_platforms::detail::TessaroTcpRequestPtr;
using kova::robot_platforms::detail::TessaroTcpResponse;
using boost::asio::ip::tcp;
using Clock = std::chrono::steady_clock;

const std::string kDelimiter = "\r\n\r\n";
const std::string kIdKey = "\"request_id\":";
// The request as the connection writes it, around its identifier.
const std::string kRequestHead = "{\"args\":null,\"command\":\"getpose\",\"request_id\":";
const std::string kRequestTail = "}\n" + kDelimiter;
// The reply to every request, around the request's identifier.
const std::string kReplyHead = "{" + kIdKey;
const std::string kReplyTail = ",\"result\":{\"x\":1.5}}" + kDelimiter;

// Accepts one connection on 127.0.0.1 and answers every request frame on it with the reply
// around the request's identifier; replies to frames read together go out in one write.
class PingServer
{
public:
    PingServer() : thread_([this]() { serve(); }) {}
    ~PingServer()
    {
        // Wakes an accept still waiting; the served connection ends when the client closes.
        ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
        thread_.join();
    }

    tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }
    // The digit count of the last identifier answered.
    std::size_t idWidth() const { return idWidth_; }

private:
    void serve()
    {
        boost::system::error_code ec;
        tcp::socket peer(io_);
        acceptor_.accept(peer, ec);
        if (ec)
            return;
        peer.set_option(tcp::no_delay(true));
        std::vector<char> buffer(64 << 10);
        std::string in;
        std::string out;
        for (;;) {
            const std::size_t n = peer.read_some(boost::asio::buffer(buffer), ec);
            if (ec)
                return;
            in.append(buffer.data(), n);
            out.clear();
            std::size_t start = 0;
            std::size_t end;
            while ((end = in.find(kDelimiter, start)) != std::string::npos) {
                answer(in.substr(start, end - start), out);
                start = end + kDelimiter.size();
            }
            in.erase(0, start);
            if (!out.empty() && !boost::asio::write(peer, boost::asio::buffer(out), ec))
                return;
        }
    }

    void answer(const std::string& frame, std::string& out)
    {
        const std::size_t key = frame.find(kIdKey);
        if (key == std::string::npos)
            return;
        const std::size_t digits = key + kIdKey.size();
        const std::size_t after = frame.find_first_not_of("0123456789", digits);
        if (after == std::string::npos)
            return;
        const std::size_t width = after - digits;
        idWidth_ = width;
        out.append(kReplyHead).append(frame, digits, width).append(kReplyTail);
    }

    boost::asio::io_context io_;
    tcp::acceptor acceptor_{io_, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)};
    std::atomic<std::size_t> idWidth_{0};
    std::thread thread_;
};

// Round-trip times of one run, reported as the counters p50_us and p99_us.
class Latencies
{
public:
    explicit Latencies(const benchmark::State& state) { samples_.reserve(static_cast<std::size_t>(state.max_iterations)); }

    void add(Clock::duration sample) { samples_.push_back(std::chrono::duration<double, std::micro>(sample).count()); }

    void report(benchmark::State& state)
    {
        if (samples_.empty())
            return;
        state.counters["p50_us"] = at(0.50);
        state.counters["p99_us"] = at(0.99);
    }

private:
    double at(double fraction)
    {
        const auto nth = samples_.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(samples_.size() - 1));
        std::nth_element(samples_.begin(), nth, samples_.end());
        return *nth;
    }

    std::vector<double> samples_;
};

// A connected connection over the ping server.
struct LinkFixture
{
    LinkFixture()
    {
        std::mutex mutex;
        std::condition_variable up;
        bool done = false;
        connection->connect("127.0.0.1", server.endpoint().port(), [&](const boost::system::error_code&) {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            up.notify_all();
        });
        connection->startIoThread();
        {
            std::unique_lock<std::mutex> lock(mutex);
            up.wait(lock, [&]() { return done; });
        }
        roundTrip(); // the server learns the identifier width
    }
    ~LinkFixture()
    {
        connection->disconnect();
        connection->joinIoThread();
    }

    void roundTrip()
    {
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
        connection->sendRequest(TessaroTcpRequestPtr(new TessaroTcpRequest("getpose")),
                                [&](const boost::system::error_code&, const TessaroTcpRequest&,
                                    const TessaroTcpResponse&) {
                                    // Under the lock: the waiter owns the condition variable.
                                    std::lock_guard<std::mutex> lock(mutex);
                                    done = true;
                                    answered.notify_one();
                                });
        std::unique_lock<std::mutex> lock(mutex);
        answered.wait(lock, [&]() { return done; });
    }

    PingServer server;
    boost::shared_ptr<TessaroTcpConnection> connection = boost::make_shared<TessaroTcpConnection>();
};

LinkFixture& link()
{
    static LinkFixture fixture;
    return fixture;
}

void BM_ConnectionRoundTrip(benchmark::State& state)
{
    LinkFixture& fixture = link();
    if (state.threads() > 1) {
        for (auto _ : state)
            fixture.roundTrip();
    } else {
        Latencies latencies(state);
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            fixture.roundTrip();
            latencies.add(Clock::now() - start);
        }
        latencies.report(state);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConnectionRoundTrip)->UseRealTime()->MinWarmUpTime(0.2);
BENCHMARK(BM_ConnectionRoundTrip)->Threads(16)->UseRealTime()->MinWarmUpTime(0.2);

// A plain socket against its own ping server, sending what the connection sends, with
// identifiers as wide as the connection's.
void BM_RawPingPong(benchmark::State& state)
{
    const std::size_t width = link().server.idWidth();
    unsigned long id = 1;
    for (std::size_t digit = 1; digit < width; ++digit)
        id *= 10;
    PingServer server;
    boost::asio::io_context io;
    tcp::socket client(io);
    client.connect(server.endpoint());
    client.set_option(tcp::no_delay(true));
    boost::asio::streambuf in;
    std::string request;
    Latencies latencies(state);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        request.assign(kRequestHead).append(std::to_string(id++)).append(kRequestTail);
        boost::asio::write(client, boost::asio::buffer(request));
        boost::asio::read_until(client, in, kDelimiter);
        in.consume(in.size());
        latencies.add(Clock::now() - start);
    }
    latencies.report(state);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawPingPong)->UseRealTime()->MinWarmUpTime(0.2);

void BM_Framing(benchmark::State& state)
{
    const std::size_t frameSize = static_cast<std::size_t>(state.range(0));
    const std::size_t readSize = static_cast<std::size_t>(state.range(1));
    std::string frame = "{\"request_id\":1,\"result\":\"";
    frame += std::string(frameSize, 'a');
    frame += "\"}\r\n\r\n";
    auto connection = boost::make_shared<TessaroTcpConnection>();
    TessaroTcpConnectionHandler handler;
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(frame.data());
    for (auto _ : state) {
        for (std::size_t at = 0; at < frame.size(); at += readSize)
            handler.onDataReceived(connection, bytes + at, std::min(readSize, frame.size() - at));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
}
BENCHMARK(BM_Framing)
    ->Args({1 << 20, 1460})
    ->Args({8 << 20, 1460})
    ->Args({1 << 20, 64 << 10})
    ->Args({8 << 20, 64 << 10})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("round_trip_p50", {"BM_ConnectionRoundTrip", "p50_us"}, {"BM_RawPingPong", "p50_us"}, 2.5);
    goals.atMost("round_trip_p99", {"BM_ConnectionRoundTrip", "p99_us"}, {"BM_RawPingPong", "p99_us"}, 3.0);
    goals.atLeast("callers_16", {"BM_ConnectionRoundTrip/threads:16", "items_per_second"},
                  {"BM_ConnectionRoundTrip", "items_per_second"}, 4.0);
    goals.atMost("framing_1460", "BM_Framing/8388608/1460", "BM_Framing/1048576/1460", 10.0);
    goals.atMost("framing_65536", "BM_Framing/8388608/65536", "BM_Framing/1048576/65536", 10.0);
    return goals.run(argc, argv);
}
