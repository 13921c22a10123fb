// The controller link on loopback. Round trips of a small command through the connection
// against a fake controller, and a raw ping-pong of the same bytes between two plain
// sockets; the connection with 16 callers in flight; the framing of 1 MiB and 8 MiB frames
// fed in 1460-byte and 64 KiB reads. BM_RawThroughFake shows the fake's own share.
// Goals: one caller's round trip within 2.5x of the raw ping-pong; 16 callers reach at
// least 4x the one-caller rate; framing 8 MiB takes at most 10x the time of 1 MiB.
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include "support/fake_controller.h"

#include <benchmark/benchmark.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <boost/make_shared.hpp>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using kova::robot_platforms::detail::TessaroTcpConnection;
using kova::robot_platforms::detail::TessaroTcpConnectionHandler;
using kova::robot_platforms::detail::TessaroTcpRequest;
using kova::robot_platforms::detail::TessaroTcpRequestPtr;
using kova::robot_platforms::detail::TessaroTcpResponse;
using boost::asio::ip::tcp;

const std::string kRequest = "{\"args\":null,\"command\":\"getpose\",\"request_id\":1}\n\r\n\r\n";

// The reply to every request, made once so that the fake's share stays small.
kova_test::FakeReply answer()
{
    Json::Value result(Json::objectValue);
    result["x"] = 1.5;
    return kova_test::FakeReply::result(result);
}

// A connected connection over a fake controller that answers every request at once.
struct LinkFixture
{
    LinkFixture()
    {
        fake.respond([reply = answer()](const kova_test::FakeRequest&) {
            return std::vector<kova_test::FakeReply>{reply};
        });
        std::mutex mutex;
        std::condition_variable up;
        bool done = false;
        connection->connect("127.0.0.1", fake.port(), [&](const boost::system::error_code&) {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            up.notify_all();
        });
        connection->startIoThread();
        std::unique_lock<std::mutex> lock(mutex);
        up.wait(lock, [&]() { return done; });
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

    kova_test::FakeController fake;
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
    for (auto _ : state)
        fixture.roundTrip();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConnectionRoundTrip)->UseRealTime();
BENCHMARK(BM_ConnectionRoundTrip)->Threads(16)->UseRealTime();

// Two plain sockets: the client writes the request, the server reads up to the delimiter
// and writes a response frame back.
void BM_RawPingPong(benchmark::State& state)
{
    boost::asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
    const std::string response = kova_test::responseFrame(1, Json::Value(1.5));
    std::thread server([&]() {
        tcp::socket peer(io);
        acceptor.accept(peer);
        peer.set_option(tcp::no_delay(true));
        boost::asio::streambuf in;
        boost::system::error_code ec;
        while (boost::asio::read_until(peer, in, "\r\n\r\n", ec) > 0 && !ec) {
            in.consume(in.size());
            boost::asio::write(peer, boost::asio::buffer(response), ec);
        }
    });
    tcp::socket client(io);
    client.connect(acceptor.local_endpoint());
    client.set_option(tcp::no_delay(true));
    boost::asio::streambuf in;
    for (auto _ : state) {
        boost::asio::write(client, boost::asio::buffer(kRequest));
        boost::asio::read_until(client, in, "\r\n\r\n");
        in.consume(in.size());
    }
    client.close();
    server.join();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawPingPong)->UseRealTime();

// A plain socket against the fake controller: the fake's own share of a round trip.
void BM_RawThroughFake(benchmark::State& state)
{
    LinkFixture& fixture = link();
    boost::asio::io_context io;
    tcp::socket client(io);
    client.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), fixture.fake.port()));
    client.set_option(tcp::no_delay(true));
    boost::asio::streambuf in;
    for (auto _ : state) {
        boost::asio::write(client, boost::asio::buffer(kRequest));
        boost::asio::read_until(client, in, "\r\n\r\n");
        in.consume(in.size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawThroughFake)->UseRealTime();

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

BENCHMARK_MAIN();
