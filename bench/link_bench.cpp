// The controller link on loopback, against a raw socket baseline on the same server and the
// same bytes: every request the link writes for "getpose" is recorded by the server, and the
// raw side sends a copy of it (TCP_NODELAY on every end).
// - BM_RoundTrip: one caller alternates a blocking invokeAndWait of getPose through the
//   client with a blocking raw ping-pong, each side first every other time; p50 and p99 of
//   each as counters.
// - BM_CpuSlowPeer: the same two against a server that answers each request after 1 ms, in
//   turns of ten calls, each side first every other time: the CPU time of the process per
//   call, less that of the server's threads (which a peer across a network would not add),
//   the server's as a figure, and the wall time per call.
// - BM_Callers16: 16 callers in rounds that take turns: sharing one client, sharing one raw
//   socket behind a mutex, and each on a raw socket of its own (a figure, not a goal).
// - BM_Framing: the framing of 1 MiB and 8 MiB reply frames fed in 1460-byte and 64 KiB
//   reads to a connection with the request pending, each checked to complete it once with
//   the whole result.
// Every round trip checks its outcome; a failure ends the benchmark with an error.
// Goals: the link's round trip within 1.6x of the raw ping-pong at p50 and 2.2x at p99;
// against the slow server, the link's CPU time per call within 3x of the raw socket's;
// 16 callers sharing one client reach at least 2x the rate of 16 sharing one raw socket;
// framing 8 MiB takes at most 10x the time of 1 MiB.
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>
#include <kova/system/util/invoke_and_wait.h>

#include "goal_report.h"

#include <benchmark/benchmark.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include <pthread.h>
#include <sys/socket.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using kova::robot_platforms::detail::TessaroTcpClient;
using kova::robot_platforms::detail::TessaroTcpConnection;
using kova::robot_platforms::detail::TessaroTcpConnectionHandler;
using kova::robot_platforms::detail::TessaroTcpRequest;
using kova::robot_platforms::detail::TessaroTcpResponse;
using boost::asio::ip::tcp;
using Clock = std::chrono::steady_clock;

const std::string kDelimiter = TessaroTcpConnectionHandler::kDelimiter;
const std::string kIdKey = "\"request_id\":";
// The reply to every request, around the request's identifier.
const std::string kReplyHead = "{" + kIdKey;
const std::string kReplyTail = ",\"result\":{\"x\":1.5,\"y\":-2.25,\"z\":0,\"yaw\":0.5}}" + kDelimiter;
const int kWaitMs = 10000;

// Accepts connections on 127.0.0.1 and answers every request frame on each with the reply
// around the request's identifier, after `replyDelay`; replies to frames read together go
// out in one write. Keeps the first frame it saw, delimiter included.
class PingServer
{
public:
    explicit PingServer(Clock::duration replyDelay = {})
        : replyDelay_(replyDelay), acceptor_(io_, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0))
    {
        acceptThread_ = std::thread([this]() { acceptAll(); });
    }
    ~PingServer()
    {
        ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
        acceptThread_.join();
        std::lock_guard<std::mutex> lock(mutex_);
        for (tcp::socket& peer : peers_)
            ::shutdown(peer.native_handle(), SHUT_RDWR);
        for (std::thread& t : served_)
            t.join();
    }

    unsigned short port() const { return acceptor_.local_endpoint().port(); }

    std::string firstFrame()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return firstFrame_;
    }

    // The CPU time the threads serving connections have used, in nanoseconds.
    std::int64_t servingCpuNs()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::int64_t total = 0;
        for (std::thread& t : served_) {
            clockid_t clock;
            timespec used{};
            if (pthread_getcpuclockid(t.native_handle(), &clock) == 0 && clock_gettime(clock, &used) == 0)
                total += std::int64_t(used.tv_sec) * 1000000000 + used.tv_nsec;
        }
        return total;
    }

private:
    void acceptAll()
    {
        for (;;) {
            tcp::socket peer(io_);
            boost::system::error_code ec;
            acceptor_.accept(peer, ec);
            if (ec)
                return;
            std::lock_guard<std::mutex> lock(mutex_);
            peers_.push_back(std::move(peer));
            tcp::socket* served = &peers_.back();
            served_.emplace_back([this, served]() { serve(*served); });
        }
    }

    void serve(tcp::socket& peer)
    {
        boost::system::error_code ec;
        peer.set_option(tcp::no_delay(true), ec);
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
                answer(in, start, end, out);
                start = end + kDelimiter.size();
            }
            in.erase(0, start);
            if (!out.empty() && replyDelay_ > Clock::duration::zero())
                std::this_thread::sleep_for(replyDelay_);
            if (!out.empty() && !boost::asio::write(peer, boost::asio::buffer(out), ec))
                return;
        }
    }

    void answer(const std::string& in, std::size_t start, std::size_t end, std::string& out)
    {
        const std::size_t key = in.find(kIdKey, start);
        if (key == std::string::npos || key > end)
            return;
        const std::size_t digits = key + kIdKey.size();
        const std::size_t after = in.find_first_not_of("0123456789", digits);
        if (after == std::string::npos || after > end)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (firstFrame_.empty())
                firstFrame_ = in.substr(start, end + kDelimiter.size() - start);
        }
        out.append(kReplyHead).append(in, digits, after - digits).append(kReplyTail);
    }

    const Clock::duration replyDelay_;
    boost::asio::io_context io_;
    tcp::acceptor acceptor_;
    std::mutex mutex_;
    std::list<tcp::socket> peers_;   // mutex_
    std::vector<std::thread> served_; // mutex_
    std::string firstFrame_;         // mutex_
    std::thread acceptThread_;
};

// Round-trip times, reported as the counters <prefix>_p50_us and <prefix>_p99_us.
class Latencies
{
public:
    void add(Clock::duration sample) { samples_.push_back(std::chrono::duration<double, std::micro>(sample).count()); }

    void report(benchmark::State& state, const std::string& prefix)
    {
        if (samples_.empty())
            return;
        state.counters[prefix + "_p50_us"] = at(0.50);
        state.counters[prefix + "_p99_us"] = at(0.99);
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

// A raw socket on the server, sending a copy of the link's request.
class RawSocket
{
public:
    RawSocket(unsigned short port, std::string request) : socket_(io_), request_(std::move(request))
    {
        socket_.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
        socket_.set_option(tcp::no_delay(true));
    }

    // One blocking ping-pong; false when it failed or the reply is not the server's.
    bool roundTrip()
    {
        boost::system::error_code ec;
        boost::asio::write(socket_, boost::asio::buffer(request_), ec);
        if (ec)
            return false;
        const std::size_t n = boost::asio::read_until(socket_, in_, kDelimiter, ec);
        if (ec)
            return false;
        const bool valid = n == in_.size() && n > kReplyHead.size() &&
                           std::equal(kReplyHead.begin(), kReplyHead.end(),
                                      boost::asio::buffers_begin(in_.data()));
        in_.consume(n);
        return valid;
    }

private:
    boost::asio::io_context io_;
    tcp::socket socket_;
    std::string request_;
    boost::asio::streambuf in_;
};

// The server, a client connected to it, and the request bytes the client writes; `error`
// says why the link is not up.
struct LinkFixture
{
    explicit LinkFixture(Clock::duration replyDelay = {}) : server(replyDelay)
    {
        using namespace boost::placeholders;
        try {
            kova::system::util::invokeAndWait<void>(
                kWaitMs, boost::bind(&TessaroTcpClient::connect, client, "127.0.0.1", server.port(), _1));
        } catch (const std::exception& e) {
            error = std::string("the link did not connect: ") + e.what();
            return;
        }
        if (!linkRoundTrip()) // the server keeps the request's bytes
            error = "the first round trip through the link failed";
        request = server.firstFrame();
    }

    // One blocking getPose through the client; false when it failed or read wrong.
    bool linkRoundTrip()
    {
        using namespace boost::placeholders;
        try {
            const kova::core::Pose pose = kova::system::util::invokeAndWait<kova::core::Pose>(
                kWaitMs, boost::bind(&TessaroTcpClient::getPose, client, _1));
            return pose.x() == 1.5;
        } catch (const std::exception&) {
            return false;
        }
    }

    PingServer server;
    boost::shared_ptr<TessaroTcpClient> client = boost::make_shared<TessaroTcpClient>();
    std::string request;
    std::string error;
};

LinkFixture& link()
{
    static LinkFixture fixture;
    return fixture;
}

// A link to a server that answers after 1 ms, as a peer across a network would.
LinkFixture& slowLink()
{
    static LinkFixture fixture(std::chrono::milliseconds(1));
    return fixture;
}

// The fixture, or empty after ending the benchmark with its error.
LinkFixture* upLink(benchmark::State& state, LinkFixture& fixture = link())
{
    if (!fixture.error.empty()) {
        state.SkipWithError(fixture.error.c_str());
        return nullptr;
    }
    return &fixture;
}

void BM_RoundTrip(benchmark::State& state)
{
    LinkFixture* up = upLink(state);
    if (!up)
        return;
    LinkFixture& fixture = *up;
    RawSocket raw(fixture.server.port(), fixture.request);
    Latencies linkTimes;
    Latencies rawTimes;
    const auto viaLink = [&]() {
        const Clock::time_point start = Clock::now();
        if (!fixture.linkRoundTrip()) {
            state.SkipWithError("a round trip through the link failed");
            return false;
        }
        linkTimes.add(Clock::now() - start);
        return true;
    };
    const auto viaRaw = [&]() {
        const Clock::time_point start = Clock::now();
        if (!raw.roundTrip()) {
            state.SkipWithError("a raw ping-pong failed");
            return false;
        }
        rawTimes.add(Clock::now() - start);
        return true;
    };
    bool linkFirst = true;
    for (auto _ : state) {
        if (!(linkFirst ? viaLink() && viaRaw() : viaRaw() && viaLink()))
            return;
        linkFirst = !linkFirst;
    }
    linkTimes.report(state, "link");
    rawTimes.report(state, "raw");
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_RoundTrip)->UseRealTime()->MinWarmUpTime(0.2);

// The CPU time of this process, in nanoseconds.
std::int64_t processCpuNs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::int64_t(used.tv_sec) * 1000000000 + used.tv_nsec;
}

void BM_CpuSlowPeer(benchmark::State& state)
{
    const int kCallsPerTurn = 10;
    LinkFixture* up = upLink(state, slowLink());
    if (!up)
        return;
    LinkFixture& fixture = *up;
    RawSocket raw(fixture.server.port(), fixture.request);
    // The link's figures at 0, the raw socket's at 1: the CPU time of this process less the
    // server's, and the wall time.
    std::int64_t cpuNs[2] = {};
    Clock::duration wall[2] = {};
    std::int64_t serverNs = 0;
    const std::function<bool()> calls[2] = {[&]() { return fixture.linkRoundTrip(); },
                                            [&]() { return raw.roundTrip(); }};
    const auto turn = [&](int side) {
        const std::int64_t serverBefore = fixture.server.servingCpuNs();
        const std::int64_t processBefore = processCpuNs();
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kCallsPerTurn; ++i) {
            if (!calls[side]()) {
                state.SkipWithError(side == 0 ? "a round trip through the link failed" : "a raw ping-pong failed");
                return false;
            }
        }
        wall[side] += Clock::now() - start;
        const std::int64_t server = fixture.server.servingCpuNs() - serverBefore;
        cpuNs[side] += processCpuNs() - processBefore - server;
        serverNs += server;
        return true;
    };
    int first = 0;
    for (auto _ : state) {
        if (!(turn(first) && turn(1 - first)))
            return;
        first = 1 - first;
    }
    const double perSide = double(state.iterations()) * kCallsPerTurn;
    state.counters["link_cpu_us"] = double(cpuNs[0]) / 1000.0 / perSide;
    state.counters["raw_cpu_us"] = double(cpuNs[1]) / 1000.0 / perSide;
    state.counters["server_cpu_us"] = double(serverNs) / 1000.0 / (2 * perSide);
    state.counters["link_wall_us"] = std::chrono::duration<double, std::micro>(wall[0]).count() / perSide;
    state.counters["raw_wall_us"] = std::chrono::duration<double, std::micro>(wall[1]).count() / perSide;
}
BENCHMARK(BM_CpuSlowPeer)->UseRealTime()->MinWarmUpTime(0.1)->MinTime(1.0);

// Runs `round(caller)` on kCallers threads at once, one round per call of run.
class Callers
{
public:
    static const int kCallers = 16;

    Callers()
    {
        for (int i = 0; i < kCallers; ++i)
            threads_.emplace_back([this, i]() { work(i); });
    }
    ~Callers()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        start_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

    // Runs one round on every caller and returns its wall time; false in `ok` when any
    // caller's round failed.
    Clock::duration run(std::function<bool(int)> round, bool& ok)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        round_ = std::move(round);
        failed_ = false;
        running_ = kCallers;
        const Clock::time_point start = Clock::now();
        ++generation_;
        start_.notify_all();
        done_.wait(lock, [this]() { return running_ == 0; });
        const Clock::duration took = Clock::now() - start;
        ok = !failed_;
        return took;
    }

private:
    void work(int caller)
    {
        unsigned long seen = 0;
        for (;;) {
            std::function<bool(int)> round;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                start_.wait(lock, [&]() { return stopping_ || generation_ != seen; });
                if (stopping_)
                    return;
                seen = generation_;
                round = round_;
            }
            const bool ok = round(caller);
            std::lock_guard<std::mutex> lock(mutex_);
            failed_ = failed_ || !ok;
            if (--running_ == 0)
                done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    std::function<bool(int)> round_;
    unsigned long generation_ = 0;
    int running_ = 0;
    bool failed_ = false;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

void BM_Callers16(benchmark::State& state)
{
    const int kPerRound = 50;
    LinkFixture* up = upLink(state);
    if (!up)
        return;
    LinkFixture& fixture = *up;
    RawSocket shared(fixture.server.port(), fixture.request);
    std::mutex sharedMutex;
    std::vector<std::unique_ptr<RawSocket>> own;
    for (int i = 0; i < Callers::kCallers; ++i)
        own.emplace_back(new RawSocket(fixture.server.port(), fixture.request));
    const std::function<bool(int)> rounds[] = {
        [&](int) {
            for (int i = 0; i < kPerRound; ++i)
                if (!fixture.linkRoundTrip())
                    return false;
            return true;
        },
        [&](int) {
            for (int i = 0; i < kPerRound; ++i) {
                std::lock_guard<std::mutex> lock(sharedMutex);
                if (!shared.roundTrip())
                    return false;
            }
            return true;
        },
        [&](int caller) {
            for (int i = 0; i < kPerRound; ++i)
                if (!own[caller]->roundTrip())
                    return false;
            return true;
        },
    };
    const char* const names[] = {"a client", "a shared raw socket", "an own raw socket"};
    Clock::duration spent[3] = {};
    long done[3] = {};
    Callers callers;
    int turn = 0;
    for (auto _ : state) {
        bool ok = true;
        spent[turn] += callers.run(rounds[turn], ok);
        if (!ok) {
            state.SkipWithError((std::string("a round trip over ") + names[turn] + " failed").c_str());
            return;
        }
        done[turn] += Callers::kCallers * kPerRound;
        turn = (turn + 1) % 3;
    }
    const char* const counters[] = {"client_per_second", "shared_raw_per_second", "own_raw_per_second"};
    for (int i = 0; i < 3; ++i) {
        if (done[i] > 0)
            state.counters[counters[i]] = double(done[i]) / std::chrono::duration<double>(spent[i]).count();
    }
}
BENCHMARK(BM_Callers16)->UseRealTime()->MinWarmUpTime(0.2)->MinTime(1.0);

void BM_Framing(benchmark::State& state)
{
    // Ten digits from here on, so that each request's identifier is written over the last.
    const std::uint32_t kFirstId = 1000000000;
    const std::size_t frameSize = static_cast<std::size_t>(state.range(0));
    const std::size_t readSize = static_cast<std::size_t>(state.range(1));
    const std::string head = "{\"request_id\":";
    std::string frame = head + std::to_string(kFirstId) + ",\"result\":\"";
    frame += std::string(frameSize, 'a');
    frame += "\"}\r\n\r\n";
    auto connection = boost::make_shared<TessaroTcpConnection>(kFirstId);
    TessaroTcpConnectionHandler handler;
    const auto request = boost::make_shared<TessaroTcpRequest>("getpose");
    // Completions of the requests, and those with the whole result.
    long completed = 0;
    long whole = 0;
    const auto completion = [&](const boost::system::error_code& ec, const TessaroTcpRequest&,
                                const TessaroTcpResponse& response) {
        ++completed;
        const char* begin = nullptr;
        const char* end = nullptr;
        if (!ec && response.result().getString(&begin, &end) && std::size_t(end - begin) == frameSize)
            ++whole;
    };
    std::uint32_t id = kFirstId;
    for (auto _ : state) {
        char digits[11];
        std::snprintf(digits, sizeof(digits), "%u", static_cast<unsigned>(id++));
        std::copy(digits, digits + 10, frame.begin() + static_cast<std::ptrdiff_t>(head.size()));
        const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(frame.data());
        connection->sendRequest(request, completion);
        for (std::size_t at = 0; at < frame.size(); at += readSize)
            handler.onDataReceived(connection, bytes + at, std::min(readSize, frame.size() - at));
        // Completed once with its whole result, and the buffer is back at its initial size.
        if (completed != long(id - kFirstId) || whole != completed) {
            state.SkipWithError("a frame did not complete its request once with the whole result");
            return;
        }
        if (handler.bufferCapacity() != TessaroTcpConnectionHandler::kInitialBufferBytes) {
            state.SkipWithError("a frame was not handled whole");
            return;
        }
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
    goals.atMost("round_trip_p50", {"BM_RoundTrip", "link_p50_us"}, {"BM_RoundTrip", "raw_p50_us"}, 1.6);
    goals.atMost("round_trip_p99", {"BM_RoundTrip", "link_p99_us"}, {"BM_RoundTrip", "raw_p99_us"}, 2.2);
    goals.atMost("cpu_slow_peer", {"BM_CpuSlowPeer", "link_cpu_us"}, {"BM_CpuSlowPeer", "raw_cpu_us"}, 3.0);
    goals.atLeast("callers_16", {"BM_Callers16", "client_per_second"}, {"BM_Callers16", "shared_raw_per_second"},
                  2.0);
    goals.atMost("framing_1460", "BM_Framing/8388608/1460", "BM_Framing/1048576/1460", 10.0);
    goals.atMost("framing_65536", "BM_Framing/8388608/65536", "BM_Framing/1048576/65536", 10.0);
    return goals.run(argc, argv);
}
