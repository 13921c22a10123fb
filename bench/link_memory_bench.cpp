// Memory of the controller link under a hostile peer. A peer that sends 300 MiB without a
// packet delimiter: the peak resident memory of the process while the link takes it in up
// to the receive cap and fails. A peer that accepts and never reads, sent 300 requests of
// about 1.4 MB each (a 1024x1024 map in base64): the most bytes queued for writing.
// Goals: the peak at most 1.2x the receive cap; the queued bytes never above the send bound.
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include "goal_report.h"

#include <benchmark/benchmark.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>
#include <json/value.h>

#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <fstream>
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

const std::size_t kFloodBytes = std::size_t(300) << 20;
const int kStalledRequests = 300;
const std::size_t kMapTextBytes = 1398104; // base64 of 1024 * 1024 cells

// Restarts the kernel's record of the peak resident memory at the current figure.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak resident memory since the last resetPeak, in bytes.
double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmHWM:") == 0)
            return std::stod(line.substr(6)) * 1024;
    }
    return 0;
}

// Counts completions and wakes a waiter once `expected` have come.
class Completions
{
public:
    explicit Completions(std::size_t expected) : expected_(expected) {}

    TessaroTcpConnection::Completion completion()
    {
        return [this](const boost::system::error_code&, const TessaroTcpRequest&, const TessaroTcpResponse&) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (++count_ >= expected_)
                done_.notify_all();
        };
    }

    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this]() { return count_ >= expected_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    std::size_t expected_;
    std::size_t count_ = 0;
};

// Accepts one connection on 127.0.0.1 and writes `bytes` of 'x' to it, or until the client
// closes it.
class FloodServer
{
public:
    explicit FloodServer(std::size_t bytes) : thread_([this, bytes]() { serve(bytes); }) {}
    ~FloodServer()
    {
        ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
        thread_.join();
    }

    unsigned short port() const { return acceptor_.local_endpoint().port(); }

private:
    void serve(std::size_t bytes)
    {
        boost::system::error_code ec;
        tcp::socket peer(io_);
        acceptor_.accept(peer, ec);
        const std::vector<char> chunk(1 << 20, 'x');
        for (std::size_t sent = 0; !ec && sent < bytes; sent += chunk.size())
            boost::asio::write(peer, boost::asio::buffer(chunk), ec);
    }

    boost::asio::io_context io_;
    tcp::acceptor acceptor_{io_, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)};
    std::thread thread_;
};

void BM_UndelimitedFlood(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        FloodServer server(kFloodBytes);
        auto connection = boost::make_shared<TessaroTcpConnection>();
        Completions failed(1);
        connection->sendRequest(boost::make_shared<TessaroTcpRequest>("getpose"), failed.completion());
        connection->connect("127.0.0.1", server.port(), TessaroTcpConnection::ConnectCallback());
        connection->startIoThread();
        failed.wait(); // the receive cap ends the link
        connection->disconnect();
        connection->joinIoThread();
        peak = std::max(peak, peakResidentBytes());
    }
    state.counters["peak_bytes"] = peak;
    state.counters["cap_bytes"] = double(TessaroTcpConnectionHandler::kMaxAccumulatedBytes);
}
BENCHMARK(BM_UndelimitedFlood)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StalledPeer(benchmark::State& state)
{
    Json::Value args(Json::objectValue);
    args["map_data"] = std::string(kMapTextBytes, 'A');
    std::size_t mostQueued = 0;
    for (auto _ : state) {
        // Listens and never accepts: the kernel takes the connection and never reads.
        boost::asio::io_context io;
        tcp::acceptor silent(io, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
        auto connection = boost::make_shared<TessaroTcpConnection>();
        Completions all(kStalledRequests);
        connection->connect("127.0.0.1", silent.local_endpoint().port(), TessaroTcpConnection::ConnectCallback());
        connection->startIoThread();
        for (int i = 0; i < kStalledRequests; ++i) {
            TessaroTcpRequestPtr request = boost::make_shared<TessaroTcpRequest>("setmapdata");
            request->setArgs(args);
            connection->sendRequest(request, all.completion());
            mostQueued = std::max(mostQueued, connection->queuedBytes());
        }
        connection->disconnect();
        all.wait();
        connection->joinIoThread();
    }
    state.counters["max_queued_bytes"] = double(mostQueued);
    state.counters["bound_bytes"] = double(TessaroTcpConnectionHandler::kMaxQueuedBytes);
}
BENCHMARK(BM_StalledPeer)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("flood_peak", {"BM_UndelimitedFlood", "peak_bytes"}, {"BM_UndelimitedFlood", "cap_bytes"}, 1.2);
    goals.atMost("stalled_queued", {"BM_StalledPeer", "max_queued_bytes"}, {"BM_StalledPeer", "bound_bytes"}, 1.0);
    return goals.run(argc, argv);
}
