// Resident memory of the process around the controller link, read from /proc/self/status.
// Each run starts from the resident memory left once the allocator has handed back what
// earlier runs freed; its peak is measured above that start.
// - BM_UndelimitedFlood: a peer that sends 300 MiB without a packet delimiter; the peak
//   while the link takes it in up to the receive cap and fails.
// - BM_StalledPeer: a peer that accepts and never reads, sent 300 requests of about 1.4 MB
//   each (a 1024x1024 map in base64); the peak while they are queued.
// - BM_SlowReader: a peer that reads about 50 MiB/s while a caller retries every refused
//   1 MiB request for 2 s; the peak.
// - BM_LargeReply: one framed 200 MiB reply to TessaroTcpClient::sendRequest<Json::Value>,
//   read in place by the completion; the peak while it is taken in and handed to the
//   caller, and the resident memory 1 s after, against before.
// Each run checks how its requests ended (the flood at the cap, the stalled requests refused
// or aborted with at least one refused, every slow-reader request completed, the reply read
// whole) and waits a minute at most; otherwise it ends with an error.
// Goals: the flood's peak at most 1.2x the receive cap; the stalled and slow peers' peaks
// at most 1.2x the send bound; the reply's peak at most 2.3x the reply; 1 s after the
// reply at most 8 MiB above before it.
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include "completions.h"
#include "goal_report.h"
#include "resident_memory.h"
#include "support/one_peer_server.h"
#include "support/slow_reader.h"

#include <benchmark/benchmark.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>
#include <json/value.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using kova::robot_platforms::detail::TessaroTcpClient;
using kova::robot_platforms::detail::TessaroTcpConnection;
using kova::robot_platforms::detail::TessaroTcpConnectionHandler;
using kova::robot_platforms::detail::TessaroTcpRequest;
using kova::robot_platforms::detail::TessaroTcpRequestPtr;
using kova::robot_platforms::detail::TessaroTcpResponse;
using boost::asio::ip::tcp;
using kova_bench::peakResidentBytes;
using kova_bench::resetPeak;
using kova_bench::residentBytes;

const std::size_t kFloodBytes = std::size_t(300) << 20;
const int kStalledRequests = 300;
const std::size_t kMapTextBytes = 1398104; // base64 of 1024 * 1024 cells

// Writes `bytes` of 'x' to the peer, or until the client closes it.
kova_test::OnePeerServer::Serve flood(std::size_t bytes)
{
    return [bytes](tcp::socket& peer) {
        boost::system::error_code ec;
        const std::vector<char> chunk(1 << 20, 'x');
        for (std::size_t sent = 0; !ec && sent < bytes; sent += chunk.size())
            boost::asio::write(peer, boost::asio::buffer(chunk), ec);
    };
}

void BM_UndelimitedFlood(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state) {
        const double before = resetPeak();
        kova_test::OnePeerServer server(flood(kFloodBytes));
        auto connection = boost::make_shared<TessaroTcpConnection>();
        kova_bench::Completions failed;
        connection->sendRequest(boost::make_shared<TessaroTcpRequest>("getpose"), failed.completion());
        connection->connect("127.0.0.1", server.port(), TessaroTcpConnection::ConnectCallback());
        connection->startIoThread();
        const bool ended = failed.waitFor(1); // the receive cap ends the link
        connection->disconnect();
        connection->joinIoThread();
        if (!ended || failed.count(boost::system::errc::make_error_code(boost::system::errc::message_size)) != 1) {
            state.SkipWithError("the link did not end at the receive cap");
            return;
        }
        peak = std::max(peak, peakResidentBytes() - before);
    }
    state.counters["peak_bytes"] = peak;
    state.counters["cap_bytes"] = double(TessaroTcpConnectionHandler::kMaxAccumulatedBytes);
}
BENCHMARK(BM_UndelimitedFlood)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StalledPeer(benchmark::State& state)
{
    Json::Value args(Json::objectValue);
    args["map_data"] = std::string(kMapTextBytes, 'A');
    double peak = 0;
    for (auto _ : state) {
        const double before = resetPeak();
        // Listens and never accepts: the kernel takes the connection and never reads.
        boost::asio::io_context io;
        tcp::acceptor silent(io, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
        auto connection = boost::make_shared<TessaroTcpConnection>();
        kova_bench::Completions all;
        connection->connect("127.0.0.1", silent.local_endpoint().port(), TessaroTcpConnection::ConnectCallback());
        connection->startIoThread();
        for (int i = 0; i < kStalledRequests; ++i) {
            TessaroTcpRequestPtr request = boost::make_shared<TessaroTcpRequest>("setmapdata");
            request->setArgs(args);
            connection->sendRequest(request, all.completion());
        }
        peak = std::max(peak, peakResidentBytes() - before);
        connection->disconnect();
        const bool ended = all.waitFor(kStalledRequests);
        connection->joinIoThread();
        const std::size_t refused = all.count(boost::asio::error::no_buffer_space);
        if (!ended || refused + all.count(boost::asio::error::operation_aborted) != kStalledRequests) {
            state.SkipWithError("a request did not end refused or aborted");
            return;
        }
        if (refused == 0) {
            state.SkipWithError("the send bound was never reached");
            return;
        }
    }
    state.counters["peak_bytes"] = peak;
    state.counters["bound_bytes"] = double(TessaroTcpConnectionHandler::kMaxQueuedBytes);
}
BENCHMARK(BM_StalledPeer)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SlowReader(benchmark::State& state)
{
    Json::Value args(Json::objectValue);
    args["map_data"] = std::string(std::size_t(1) << 20, 'A');
    double peak = 0;
    std::size_t refused = 0;
    for (auto _ : state) {
        const double before = resetPeak();
        // About 50 MiB/s.
        kova_test::SlowReader reader(512 << 10, std::chrono::milliseconds(10));
        auto connection = boost::make_shared<TessaroTcpConnection>();
        connection->connect("127.0.0.1", reader.port(), TessaroTcpConnection::ConnectCallback());
        connection->startIoThread();
        std::mutex mutex;
        std::size_t completed = 0;
        std::size_t sent = 0;
        std::atomic<bool> wasRefused(false);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < until) {
            TessaroTcpRequestPtr request = boost::make_shared<TessaroTcpRequest>("setmapdata");
            request->setArgs(args);
            wasRefused = false;
            ++sent;
            connection->sendRequest(request, [&](const boost::system::error_code& ec, const TessaroTcpRequest&,
                                                 const TessaroTcpResponse&) {
                if (ec == boost::asio::error::no_buffer_space)
                    wasRefused = true;
                std::lock_guard<std::mutex> lock(mutex);
                ++completed;
            });
            if (wasRefused) {
                ++refused;
                std::this_thread::sleep_for(std::chrono::milliseconds(1)); // then retries
            }
        }
        peak = std::max(peak, peakResidentBytes() - before);
        connection->disconnect();
        connection->joinIoThread();
        std::lock_guard<std::mutex> lock(mutex);
        if (completed != sent) {
            state.SkipWithError("a request did not complete");
            return;
        }
    }
    if (refused == 0) {
        state.SkipWithError("the reader kept up: the bound was never reached");
        return;
    }
    state.counters["peak_bytes"] = peak;
    state.counters["bound_bytes"] = double(TessaroTcpConnectionHandler::kMaxQueuedBytes);
}
BENCHMARK(BM_SlowReader)->Iterations(1)->Unit(benchmark::kMillisecond);

// Reads one request frame from the peer and answers it with one framed reply whose result
// is a string of `bytes` 'a'; then waits for the client to close. What it writes from is
// made at once, before the client measures.
kova_test::OnePeerServer::Serve largeReply(std::size_t bytes)
{
    const std::string delimiter = TessaroTcpConnectionHandler::kDelimiter;
    return [bytes, delimiter, chunk = std::vector<char>(1 << 20, 'a')](tcp::socket& peer) {
        boost::system::error_code ec;
        boost::asio::streambuf in;
        const std::size_t n = boost::asio::read_until(peer, in, delimiter, ec);
        if (ec)
            return;
        const std::string frame(boost::asio::buffers_begin(in.data()), boost::asio::buffers_begin(in.data()) + n);
        const std::string key = "\"request_id\":";
        const std::size_t at = frame.find(key) + key.size();
        const std::string id = frame.substr(at, frame.find_first_not_of("0123456789", at) - at);
        const std::string head = "{\"request_id\":" + id + ",\"result\":\"";
        boost::asio::write(peer, boost::asio::buffer(head), ec);
        for (std::size_t sent = 0; !ec && sent < bytes; sent += chunk.size())
            boost::asio::write(peer, boost::asio::buffer(chunk.data(), std::min(chunk.size(), bytes - sent)), ec);
        boost::asio::write(peer, boost::asio::buffer("\"}" + delimiter), ec);
        std::vector<char> rest(4096);
        while (!ec)
            peer.read_some(boost::asio::buffer(rest), ec);
    };
}

void BM_LargeReply(benchmark::State& state)
{
    const std::size_t replyBytes = std::size_t(200) << 20;
    double peak = 0;
    double before = 0;
    double after = 0;
    for (auto _ : state) {
        kova_test::OnePeerServer server(largeReply(replyBytes));
        TessaroTcpClient client;
        kova_bench::Completions answered;
        client.connect("127.0.0.1", server.port(), [](const boost::system::error_code&) {});
        before = resetPeak();
        bool read = false;
        client.sendRequest<Json::Value>("getdata", Json::Value(),
                                        [&](const boost::system::error_code& ec, const Json::Value& result) {
                                            const char* begin = nullptr;
                                            const char* end = nullptr;
                                            read = !ec && result.getString(&begin, &end) &&
                                                   std::size_t(end - begin) == replyBytes; // read in place
                                            answered.add(ec);
                                        });
        const bool ended = answered.waitFor(1);
        peak = peakResidentBytes() - before; // what the reply cost
        std::this_thread::sleep_for(std::chrono::seconds(1)); // idle, the link still up
        after = residentBytes();
        client.disconnect();
        if (!ended || !read) {
            state.SkipWithError("the reply did not arrive whole");
            return;
        }
    }
    state.counters["peak_bytes"] = peak;
    state.counters["reply_bytes"] = double(replyBytes);
    state.counters["idle_bytes"] = after;
    state.counters["before_plus_8mib_bytes"] = before + double(8 << 20);
}
BENCHMARK(BM_LargeReply)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("flood_peak", {"BM_UndelimitedFlood", "peak_bytes"}, {"BM_UndelimitedFlood", "cap_bytes"}, 1.2);
    goals.atMost("stalled_queued", {"BM_StalledPeer", "peak_bytes"}, {"BM_StalledPeer", "bound_bytes"}, 1.2);
    goals.atMost("slow_reader_peak", {"BM_SlowReader", "peak_bytes"}, {"BM_SlowReader", "bound_bytes"}, 1.2);
    goals.atMost("reply_peak", {"BM_LargeReply", "peak_bytes"}, {"BM_LargeReply", "reply_bytes"}, 2.3);
    goals.atMost("reply_idle", {"BM_LargeReply", "idle_bytes"}, {"BM_LargeReply", "before_plus_8mib_bytes"},
                 1.0);
    return goals.run(argc, argv);
}
