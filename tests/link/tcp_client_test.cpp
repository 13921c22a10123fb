/*
 * Runs the TCP client against loopback peers that answer, refuse, stall, stay silent, close or
 * reset, and checks the events it reports. The client runs its I/O on a thread of its own, where a
 * handler turns callbacks into named events and received bytes stored in the client under a mutex.
 * The test thread waits on a condition variable for an event or an amount of data. Most tests
 * connect, start the thread, provoke one situation, then join the thread before reading the final
 * event list, so that nothing can be added to it any more.
 */
#include <kova/system/util/tcp_client.h>

#include "support/fake_controller.h"
#include "support/refused_endpoints.h"
#include "support/stalled_listener.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using kova_test::FakeController;
using namespace std::chrono_literals;

// The declaration has to come first because the two types need each other: the transport takes the
// handler as a template argument, and the handler derives from a class nested in the transport.
class RecordingHandler;
typedef kova::system::util::TcpClient<RecordingHandler, 4096> Transport;

struct Event
{
    std::string name;
    boost::system::error_code ec;
};

// The transport under test; its handler records every event here.
class RecordingClient : public Transport
{
public:
    explicit RecordingClient(std::promise<void>* destroyed = nullptr) : destroyed_(destroyed) {}
    // Runs on whichever thread drops the last reference, which lets a test learn of a destruction
    // on the I/O thread. The promise is optional and not owned.
    ~RecordingClient() override
    {
        if (destroyed_)
            destroyed_->set_value();
    }

    // The inner scope releases the mutex before the notification, so a woken waiter does not run
    // straight into a lock still held.
    void record(const std::string& name, const boost::system::error_code& ec = {})
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            events_.push_back(Event{name, ec});
        }
        changed_.notify_all();
    }

    // Bytes are appended because TCP keeps no message boundaries: one write by the peer may arrive
    // in several callbacks. That is why waitForData waits for a total size.
    void receive(const std::string& bytes)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            data_ += bytes;
        }
        changed_.notify_all();
    }

    // The predicate is checked before any sleeping, so an event recorded before the call is not
    // missed. The result is false if the time runs out first.
    bool waitFor(const std::string& name, std::chrono::milliseconds timeout = 10s)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&]() { return count(name) > 0; });
    }

    bool waitForData(std::size_t size, std::chrono::milliseconds timeout = 10s)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&]() { return data_.size() >= size; });
    }

    // Returns a copy, so the caller can go through it without the lock while the I/O thread goes
    // on recording.
    std::vector<Event> events()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }

    std::string data()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return data_;
    }

private:
    // The caller must hold mutex_, as the wait predicate does. Locking it here would deadlock,
    // since std::mutex is not recursive.
    std::size_t count(const std::string& name) const
    {
        std::size_t n = 0;
        for (const Event& e : events_)
            n += e.name == name;
        return n;
    }

    std::promise<void>* destroyed_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Event> events_;
    std::string data_;
};

// Keeps no state of its own: each callback finds the client it was called for and records there,
// so the results stay readable through the client after the callbacks end.
class RecordingHandler : public Transport::EmptyTcpClientHandler
{
public:
    typedef Transport::ClientPtr ClientPtr;
    typedef Transport::EndpointIterator Iterator;

    void onResolved(ClientPtr c, Iterator, Iterator) override { get(c).record("resolved"); }
    void onResolveFailed(ClientPtr c, const boost::system::error_code& ec) override
    {
        get(c).record("resolveFailed", ec);
    }
    void onConnected(ClientPtr c, Iterator) override { get(c).record("connected"); }
    void onConnectFailed(ClientPtr c, const boost::system::error_code& ec) override
    {
        get(c).record("connectFailed", ec);
    }
    void onSendFailed(ClientPtr c, const boost::system::error_code& ec) override
    {
        get(c).record("sendFailed", ec);
    }
    void onSendCompleted(ClientPtr c) override { get(c).record("sendCompleted"); }
    void onReceiveFailed(ClientPtr c, const boost::system::error_code& ec) override
    {
        get(c).record("receiveFailed", ec);
    }
    void onDataReceived(ClientPtr c, const std::uint8_t* data, std::size_t n) override
    {
        // A delivery of exactly these five bytes makes the handler throw before anything is
        // stored, which is how a peer triggers a handler failure on the I/O thread.
        std::string bytes(reinterpret_cast<const char*>(data), n);
        if (bytes == "throw")
            throw std::runtime_error("handler failure");
        get(c).receive(bytes);
    }

private:
    // The cast is valid only because every client in these tests is created as a RecordingClient.
    static RecordingClient& get(const ClientPtr& c) { return static_cast<RecordingClient&>(*c); }
};

std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::string> names(const std::vector<Event>& events)
{
    std::vector<std::string> out;
    for (const Event& e : events)
        out.push_back(e.name);
    return out;
}

// Waits for both ends: the client's event alone does not show that the fake has accepted the
// connection, and the tests write or reset from the fake's side right away. The EXPECT macros are
// used because the function returns a value.
boost::shared_ptr<RecordingClient> connected(FakeController& fake)
{
    auto client = boost::make_shared<RecordingClient>();
    EXPECT_TRUE(client->connect("127.0.0.1", fake.port()));
    client->startIoThread();
    EXPECT_TRUE(client->waitFor("connected"));
    EXPECT_TRUE(fake.waitForConnections(1));
    return client;
}

TEST(TcpClient, ExchangesBytesAndEndsItsThreadAfterDisconnect)
{
    FakeController fake;
    auto client = connected(fake);
    EXPECT_FALSE(client->connect("127.0.0.1", fake.port())); // connects once only

    // An empty buffer is accepted like any other and adds nothing to the stream, so the peer still
    // receives exactly "hello world".
    EXPECT_EQ(client->send(bytesOf("")), Transport::Queued);
    EXPECT_EQ(client->send(bytesOf("hello ")), Transport::Queued);
    EXPECT_EQ(client->send(bytesOf("world")), Transport::Queued);
    fake.write("from the peer");
    ASSERT_TRUE(client->waitForData(13));
    EXPECT_EQ(client->data(), "from the peer");

    client->disconnect();
    client->joinIoThread(); // returns: nothing is pending once the socket is closed
    EXPECT_TRUE(fake.waitForPeerClose());
    EXPECT_EQ(fake.received(), "hello world");
    std::vector<std::string> got = names(client->events());
    // Guards got[1] below. The exact count is left open because the number of sendCompleted events
    // between "connected" and the end is not checked.
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got.front(), "resolved");
    EXPECT_EQ(got[1], "connected");
    EXPECT_EQ(got.back(), "receiveFailed");
    EXPECT_EQ(client->send(bytesOf("late")), Transport::LinkDown); // the link is gone: dropped, not queued
}

TEST(TcpClient, KeepsTheOrderOfManySends)
{
    FakeController fake;
    auto client = connected(fake);
    std::string expected;
    // The pieces are numbered and separated by commas, "0,1,2,", so a lost, repeated or swapped
    // piece changes the text.
    for (int i = 0; i < 2000; ++i) {
        std::string piece = std::to_string(i) + ",";
        expected += piece;
        ASSERT_EQ(client->send(bytesOf(piece)), Transport::Queued);
    }
    ASSERT_TRUE(fake.waitForReceived(expected.size()));
    EXPECT_EQ(fake.received(), expected);
    client->disconnect();
    client->joinIoThread();
}

TEST(TcpClient, RefusedConnectFailsOnceAndTheThreadEnds)
{
    auto client = boost::make_shared<RecordingClient>();
    ASSERT_TRUE(client->connect("127.0.0.1", kova_test::closedPort()));
    // Before the outcome of the connect is known, a send is queued. Once the connect has failed,
    // the same call returns LinkDown.
    EXPECT_EQ(client->send(bytesOf("queued before the link")), Transport::Queued);
    client->startIoThread();
    // No disconnect is needed here: a failed connect leaves nothing pending, so the thread ends by
    // itself.
    client->joinIoThread();
    std::vector<Event> events = client->events();
    // The exact list also shows that the buffer still queued brings no sendFailed event of its
    // own. Being an ASSERT, it keeps events[1] within bounds.
    ASSERT_EQ(names(events), (std::vector<std::string>{"resolved", "connectFailed"}));
    EXPECT_EQ(events[1].ec, boost::asio::error::connection_refused);
    EXPECT_EQ(client->send(bytesOf("after the failure")), Transport::LinkDown);
    EXPECT_FALSE(client->connect("127.0.0.1", kova_test::closedPort()));
}

// Nothing is resolved for an empty host or a port outside 1 to 65535: the resolver would take
// the port modulo 65536, and no host for the loopback, and reach the listener.
TEST(TcpClient, AnEmptyHostOrAPortOutOfRangeFailsAtOnceAndReachesNothing)
{
    FakeController fake;
    const int port = fake.port();
    for (const kova_test::RefusedEndpoint& c : kova_test::refusedEndpoints(port)) {
        SCOPED_TRACE(c.describe());
        auto client = boost::make_shared<RecordingClient>();
        EXPECT_EQ(client->send(bytesOf("sent before connect")), Transport::Queued);
        // A refused endpoint still returns true here. The error arrives as a connectFailed event
        // once the thread runs, but the link already counts as down, so the next send is dropped.
        ASSERT_TRUE(client->connect(c.host, c.port));
        EXPECT_EQ(client->send(bytesOf("sent after connect")), Transport::LinkDown);
        client->startIoThread();
        EXPECT_TRUE(client->waitFor("connectFailed", 2s));
        client->disconnect();
        client->joinIoThread();
        const std::vector<Event> events = client->events();
        EXPECT_EQ(names(events), std::vector<std::string>{"connectFailed"});
        // The check above does not stop the test when it fails, so an empty list has to be handled
        // before events[0] is read.
        EXPECT_EQ(events.empty() ? boost::system::error_code() : events[0].ec, boost::asio::error::invalid_argument);
        EXPECT_FALSE(client->connect("127.0.0.1", port));
    }
    // Running out of time is the passing result: no connection may show up within 200 ms.
    EXPECT_FALSE(fake.waitForConnections(1, 200ms));
    EXPECT_EQ(fake.received(), "");
}

TEST(TcpClient, DisconnectEndsAPendingConnect)
{
    kova_test::StalledListener stalled;
    auto client = boost::make_shared<RecordingClient>();
    ASSERT_TRUE(client->connect("127.0.0.1", stalled.port()));
    client->startIoThread();
    // Waiting for "resolved" makes sure that the disconnect meets the connect attempt and not the
    // name resolution before it.
    ASSERT_TRUE(client->waitFor("resolved"));
    client->disconnect();
    client->joinIoThread(); // without the cancel this waits for the system's connect time-out
    std::vector<Event> events = client->events();
    ASSERT_EQ(names(events), (std::vector<std::string>{"resolved", "connectFailed"}));
    EXPECT_EQ(events[1].ec, boost::asio::error::operation_aborted);
}

// A disconnect before connect ends the client for good: the connect attempt that never was
// is reported as aborted once the thread runs, a later connect is refused and sends are
// dropped.
TEST(TcpClient, DisconnectBeforeConnectEndsTheClient)
{
    FakeController fake;
    auto client = boost::make_shared<RecordingClient>();
    client->disconnect();
    EXPECT_FALSE(client->connect("127.0.0.1", fake.port()));
    EXPECT_EQ(client->send(bytesOf("dropped")), Transport::LinkDown);
    // The aborted attempt is delivered on the I/O thread, so no event can be expected before this
    // call.
    client->startIoThread();
    ASSERT_TRUE(client->waitFor("connectFailed"));
    client->joinIoThread();
    std::vector<Event> events = client->events();
    ASSERT_EQ(names(events), std::vector<std::string>{"connectFailed"});
    EXPECT_EQ(events[0].ec, boost::asio::error::operation_aborted);
    EXPECT_EQ(fake.connectionCount(), 0u);
}

// A buffer in a write under way counts in full until its last byte is out and it is freed,
// not only its unwritten rest: against a peer that never reads, a buffer larger than the
// kernel takes stays counted whole.
TEST(TcpClient, HeldBytesCountTheWholeBufferUntilItIsWritten)
{
    boost::asio::io_context io;
    // The kernel completes the handshake for a listening socket, so the client gets "connected"
    // before accept is called below. The io_context is never run, as only blocking calls are used
    // on it.
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    auto client = boost::make_shared<RecordingClient>();
    ASSERT_TRUE(client->connect("127.0.0.1", silent.local_endpoint().port()));
    client->startIoThread();
    ASSERT_TRUE(client->waitFor("connected"));
    // This is 67108864 bytes, chosen to be more than the socket buffers take, so the write stays
    // unfinished while the peer does not read.
    const std::size_t size = 64u << 20;
    ASSERT_EQ(client->send(std::vector<std::uint8_t>(size, 'x')), Transport::Queued);
    boost::asio::ip::tcp::socket peer(io); // never reads
    silent.accept(peer);
    // The write is under way once some of its bytes have reached the peer.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (peer.available() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    ASSERT_GT(peer.available(), 0u);
    // Some bytes have already left by now, yet the count must still equal the full size. After the
    // disconnect and the join it must be 0, because the buffer has been released unwritten.
    EXPECT_EQ(client->queuedBytes(), size);
    client->disconnect();
    client->joinIoThread();
    EXPECT_EQ(client->queuedBytes(), 0u);
}

TEST(TcpClient, LastReferenceReleasedOnTheIoThread)
{
    FakeController fake;
    std::promise<void> destroyed;
    std::future<void> done = destroyed.get_future();
    auto client = boost::make_shared<RecordingClient>(&destroyed);
    ASSERT_TRUE(client->connect("127.0.0.1", fake.port()));
    client->startIoThread();
    ASSERT_TRUE(client->waitFor("connected"));
    ASSERT_TRUE(fake.waitForConnections(1));
    client.reset(); // the I/O thread now holds the last reference
    // Closing from the peer's side ends the pending read, and with it the reference that kept the
    // client alive. The test has no pointer left to call disconnect or join on, so it waits for
    // the promise.
    fake.closeConnection();
    // Destroyed on its own I/O thread, which must not try to join itself.
    EXPECT_EQ(done.wait_for(10s), std::future_status::ready);
}

TEST(TcpClient, ExceptionFromAHandlerFailsTheLinkInsteadOfEndingTheProgram)
{
    FakeController fake;
    auto client = connected(fake);
    fake.write("throw");
    ASSERT_TRUE(client->waitFor("receiveFailed"));
    client->joinIoThread();
    std::vector<Event> events = client->events();
    // The exception reaches the handler again as an ordinary receive failure with io_error. The
    // thread then ends without a disconnect, which the join above relies on.
    EXPECT_EQ(events.back().ec, boost::system::errc::make_error_code(boost::system::errc::io_error));
    EXPECT_EQ(client->send(bytesOf("after the failure")), Transport::LinkDown);
}

TEST(TcpClient, ResetByThePeerIsAReceiveError)
{
    FakeController fake;
    auto client = connected(fake);
    // A reset must be reported as connection_reset, so that it can be told from an orderly close
    // by the peer.
    fake.resetConnection();
    ASSERT_TRUE(client->waitFor("receiveFailed"));
    client->joinIoThread();
    EXPECT_EQ(client->events().back().ec, boost::asio::error::connection_reset);
}

} // namespace
