/*
 * Drives the TCP client over a loopback connection against a fake controller that records requests
 * and sends scripted replies. Blocking tests wrap a client call in invokeAndWait, which supplies
 * the completion, waits for it and turns an error code into an exception; the others pass their
 * own handlers and look at the codes these collect. A scripted reply has to be in place before its
 * request can reach the fake. The later tests cover the end of a link: each pending request must
 * complete once, even when the client is destroyed on its own I/O thread.
 */
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>

#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/util/invoke_and_wait.h>

#include <support/fake_controller.h>
#include <support/json_text.h>
#include <support/stalled_listener.h>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace boost::placeholders;
using kova::robot_platforms::detail::TessaroTcpClient;
using kova::system::util::invokeAndWait;
using kova_test::FakeController;
using kova_test::FakeReply;
using kova_test::parseJson;
namespace rp = kova::robot_platforms;
typedef boost::system::error_code ErrorCode;

// Milliseconds. An upper bound that keeps a broken test from hanging, not a delay that is
// expected.
const int kWait = 10000;

// Records the codes that completions receive, from any thread.
class Outcomes
{
public:
    // Drops the value and keeps the code. The handler holds a bare pointer to this object, so the
    // requests using it must have completed before it goes out of scope.
    template <class T>
    TessaroTcpClient::Completion<T> record()
    {
        return [this](const ErrorCode& code, T) { add(code); };
    }
    TessaroTcpClient::VoidCompletion recordVoid()
    {
        return [this](const ErrorCode& code) { add(code); };
    }

    // Returns false if fewer than count codes have come after ten seconds. Codes that arrived
    // before the call count as well, so there is no race between making a request and starting to
    // wait.
    bool waitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return codes_.size() >= count; });
    }
    // Hands out a copy, in order of arrival, so that a test can index it without the lock while
    // further completions come in.
    std::vector<ErrorCode> codes() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return codes_;
    }

private:
    // Notifies under the lock: a waiter may destroy this object as soon as it wakes.
    void add(const ErrorCode& code)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        codes_.push_back(code);
        arrived_.notify_all();
    }

    // Mutable because codes() is const but still has to lock.
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<ErrorCode> codes_;
};

class TessaroTcpClientTest : public ::testing::Test
{
protected:
    TessaroTcpClientTest() : client(boost::make_shared<TessaroTcpClient>()) {}

    void connectTo(std::uint16_t port)
    {
        // The bound shared pointer keeps the client alive for the whole wait, and _1 is where
        // invokeAndWait puts its completion.
        invokeAndWait<void>(kWait, boost::bind(&TessaroTcpClient::connect, client, "127.0.0.1", port, _1));
    }
    void connect() { connectTo(fake.port()); }

    kova::core::Pose getPose(int timeoutMs = kWait)
    {
        return invokeAndWait<kova::core::Pose>(timeoutMs, boost::bind(&TessaroTcpClient::getPose, client, _1));
    }

    // Declared before the client and therefore destroyed after it, so the fake is still there when
    // the fixture lets go of its client.
    FakeController fake;
    boost::shared_ptr<TessaroTcpClient> client;
};

TEST_F(TessaroTcpClientTest, WaitsReturnTypedValuesOfEachResultKind)
{
    connect();
    fake.answer("getpose", FakeReply::result(parseJson(R"({"x":1.5,"y":-2,"z":0,"yaw":0.25,"pitch":0,"roll":0})")));
    fake.answer("getmovementenable", FakeReply::result(parseJson(R"({"code":1,"codestr":"done"})")));
    fake.answer("getlocalizationquality", FakeReply::result(parseJson("87")));
    fake.answer("getsweeparea", FakeReply::result(parseJson("12.5")));
    fake.answer("getbinaryconfig", FakeReply::result(parseJson(R"("cfg")")));
    fake.answer("startsweep", FakeReply::result(parseJson(
        R"({"timestamp":5,"id":77,"action_name":"SweepAction","action_type":3})")));
    fake.answer("getsensorvalues", FakeReply::result(parseJson(R"({"2":{"time":4,"value":1.5}})")));
    // Same code 0 as the failing reply in FailuresBecomeTheirExceptions; with "done" as codestr it
    // counts as success, and the wait for a void operation returns normally.
    fake.answer("wakeup", FakeReply::result(parseJson(R"({"code":0,"codestr":"done"})")));

    const kova::core::Pose pose = getPose();
    EXPECT_EQ(1.5, pose.x());
    EXPECT_EQ(-2.0, pose.y());
    EXPECT_EQ(0.25, pose.yaw());
    EXPECT_TRUE(invokeAndWait<bool>(kWait, boost::bind(&TessaroTcpClient::getMovementEnable, client, _1)));
    EXPECT_EQ(87, invokeAndWait<int>(kWait, boost::bind(&TessaroTcpClient::getLocalizationQuality, client, _1)));
    EXPECT_EQ(12.5f, invokeAndWait<float>(kWait, boost::bind(&TessaroTcpClient::getSweepArea, client, _1)));
    EXPECT_EQ("cfg", invokeAndWait<std::string>(kWait, boost::bind(&TessaroTcpClient::getBinaryConfig, client, _1)));
    const rp::detail::objects::MoveActionInfo action = invokeAndWait<rp::detail::objects::MoveActionInfo>(
        kWait, boost::bind(&TessaroTcpClient::startSweep, client, _1));
    EXPECT_EQ(77u, action.id);
    EXPECT_EQ("SweepAction", action.action_name);
    typedef std::map<int, kova::features::impact_sensor::ImpactSensorValue> SensorValues;
    // getSensorValues is overloaded, and boost::bind cannot choose between overloads from the name
    // alone; the cast picks the one that takes only a completion.
    const SensorValues values = invokeAndWait<SensorValues>(
        kWait, boost::bind(static_cast<void (TessaroTcpClient::*)(TessaroTcpClient::Completion<SensorValues>)>(
                               &TessaroTcpClient::getSensorValues),
                           client, _1));
    ASSERT_EQ(1u, values.count(2));
    EXPECT_EQ(4u, values.at(2).time);
    EXPECT_NO_THROW(invokeAndWait<void>(kWait, boost::bind(&TessaroTcpClient::wakeUp, client, _1)));

    // One request per call: connecting adds none to the list. It has to be asserted before the
    // first entry is read.
    ASSERT_EQ(8u, fake.requests().size());
    EXPECT_EQ("getpose", fake.requests()[0].command);
    EXPECT_TRUE(fake.requests()[0].args.isNull());
}

// The waiter spins until the link has answered, and not once its replies come later than
// the spin window.
TEST_F(TessaroTcpClientTest, WaiterStopsSpinningOnALinkWhoseRepliesComeSlowly)
{
    connect();
    // Each reply is held back for 5 ms, which has to be longer than the spin window for this test
    // to hold.
    fake.respond([](const kova_test::FakeRequest&) {
        return std::vector<FakeReply>{
            FakeReply::result(parseJson(R"({"x":1.5,"y":0,"z":0,"yaw":0,"pitch":0,"roll":0})"))
                .delayed(std::chrono::milliseconds(5))};
    });
    const std::atomic<unsigned long>& spins = kova::system::util::detail::spinCounts().begun;
    // Read after connecting, because that wait may have spun too. Only the differences from here
    // on matter.
    const unsigned long before = spins.load();
    EXPECT_EQ(1.5, getPose().x());
    // The first wait spins, as nothing is known yet about how fast this link answers. Its slow
    // reply then stops the next two waits from spinning, so the count stays at before + 1.
    EXPECT_EQ(before + 1, spins.load());
    EXPECT_EQ(1.5, getPose().x());
    EXPECT_EQ(1.5, getPose().x());
    EXPECT_EQ(before + 1, spins.load());
}

TEST_F(TessaroTcpClientTest, FailuresBecomeTheirExceptions)
{
    connect();
    // The failure is named by codestr; code is 0 here just as in a successful reply. The two
    // replies for the same command are used in the order they were scripted.
    fake.answer("getpose", FakeReply::result(parseJson(R"({"code":0,"codestr":"path_find_fail"})")));
    fake.answer("getpose", FakeReply::result(parseJson(R"("not a pose")")));
    EXPECT_THROW(getPose(), rp::PathFindFailException);
    EXPECT_THROW(getPose(), rp::ConnectionFailException);  // code 22: cannot be decoded
}

TEST_F(TessaroTcpClientTest, TimedOutWaitDropsTheLateReply)
{
    connect();
    fake.answer("getpose", FakeReply::result(parseJson(R"({"x":1})")).delayed(std::chrono::milliseconds(300)));
    fake.answer("getpose", FakeReply::result(parseJson(R"({"x":2})")));
    // The wait gives up after 20 ms, while the reply is sent only after 300 ms. The next call must
    // then return 2: getting 1 would mean that the late reply was handed to the wrong waiter.
    EXPECT_THROW(getPose(20), rp::ConnectionTimeOutException);
    EXPECT_EQ(2.0, getPose().x());
    ASSERT_TRUE(fake.waitForRequests(2));
}

TEST_F(TessaroTcpClientTest, RequestMadeBeforeConnectIsSentOnceTheLinkIsUp)
{
    Outcomes outcomes;
    client->getPose(outcomes.record<kova::core::Pose>());
    // The request already exists, but it cannot reach the fake before connect(), so this reply is
    // still in time.
    fake.answer("getpose", FakeReply::result(parseJson(R"({"x":3})")));
    connect();
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ(0, outcomes.codes()[0].value());
    // The waiting request goes out once, not once when made and again on connecting.
    EXPECT_EQ(1u, fake.requests().size());
}

TEST_F(TessaroTcpClientTest, SecondConnectIsRefusedAndTheFirstStaysUp)
{
    connect();
    EXPECT_THROW(connect(), rp::AlreadyConnectedException);
    fake.answer("getpose", FakeReply::result(parseJson(R"({"x":4})")));
    EXPECT_EQ(4.0, getPose().x());
    // The refusal comes without a second connection being opened to the controller.
    EXPECT_EQ(1u, fake.connectionCount());
}

TEST_F(TessaroTcpClientTest, FailedConnectionFailsLaterCallsBeforeTheyReturn)
{
    EXPECT_THROW(connectTo(kova_test::closedPort()), rp::ConnectionFailException);
    Outcomes outcomes;
    client->getPose(outcomes.record<kova::core::Pose>());
    ASSERT_EQ(1u, outcomes.codes().size());  // completed before the call returned
    EXPECT_NE(0, outcomes.codes()[0].value());
    // A failed attempt uses the client up: even a port that does listen is refused afterwards, so
    // a new try needs a new client.
    EXPECT_THROW(connectTo(fake.port()), rp::AlreadyConnectedException);
}

TEST_F(TessaroTcpClientTest, OperationsWithoutACommandCompleteAtOnceAsUnsupported)
{
    // With a wait of 0 ms only a completion that runs inside the call can beat the timeout. No
    // connection is made either, so the answer cannot come from the controller.
    EXPECT_THROW(invokeAndWait<int>(0, boost::bind(&TessaroTcpClient::getBatteryPercentage, client, _1)),
                 rp::UnsupportedCommandException);
    EXPECT_THROW(invokeAndWait<bool>(0, boost::bind(&TessaroTcpClient::getBatteryIsCharging, client, _1)),
                 rp::UnsupportedCommandException);
    EXPECT_THROW(invokeAndWait<bool>(0, boost::bind(&TessaroTcpClient::getDCIsConnected, client, _1)),
                 rp::UnsupportedCommandException);
    EXPECT_THROW(invokeAndWait<int>(0, boost::bind(&TessaroTcpClient::getBoardTemperature, client, _1)),
                 rp::UnsupportedCommandException);
}

TEST_F(TessaroTcpClientTest, EmptyHandlerIsRefusedWhenTheRequestIsMade)
{
    connect();
    // The exception is thrown to the caller at once, instead of the empty handler being found when
    // a reply arrives.
    EXPECT_THROW(client->getPose(TessaroTcpClient::Completion<kova::core::Pose>()), std::invalid_argument);
    EXPECT_THROW(client->wakeUp(TessaroTcpClient::VoidCompletion()), std::invalid_argument);
    // This operation has no command, yet the empty handler is reported first: the check comes
    // before the unsupported error, which would have to be passed to that very handler.
    EXPECT_THROW(client->getBatteryPercentage(TessaroTcpClient::Completion<int>()), std::invalid_argument);
    fake.answer("getpose", FakeReply::result(parseJson(R"({"x":5})")));
    EXPECT_EQ(5.0, getPose().x());
    // Only the last getPose is counted, so the refused calls sent nothing.
    EXPECT_EQ(1u, fake.requests().size());
}

TEST_F(TessaroTcpClientTest, DisconnectFailsEveryPendingRequestOnce)
{
    connect();
    Outcomes outcomes;
    client->getPose(outcomes.record<kova::core::Pose>());
    client->wakeUp(outcomes.recordVoid());
    // Makes sure that both requests are on the wire and awaiting a reply, not still queued in the
    // client, when the link goes down.
    ASSERT_TRUE(fake.waitForRequests(2));
    client->disconnect();
    ASSERT_TRUE(outcomes.waitFor(2));
    const std::vector<ErrorCode> codes = outcomes.codes();
    EXPECT_NE(0, codes[0].value());
    EXPECT_EQ(codes[0], codes[1]);

    client->getPose(outcomes.record<kova::core::Pose>());
    // A total of exactly three also shows that neither of the first two requests has completed
    // again.
    EXPECT_EQ(3u, outcomes.codes().size());  // completed before the call returned
    EXPECT_EQ(codes[0], outcomes.codes()[2]);
}

TEST_F(TessaroTcpClientTest, DestroyingTheClientCompletesPendingRequestsFirst)
{
    connect();
    Outcomes outcomes;
    client->getPose(outcomes.record<kova::core::Pose>());
    ASSERT_TRUE(fake.waitForRequests(1));
    client.reset();
    // Checked without waiting: dropping the last reference must not return before the pending
    // request has completed. Afterwards no one would be left to complete it.
    ASSERT_EQ(1u, outcomes.codes().size());
    EXPECT_NE(0, outcomes.codes()[0].value());
}

// A shut-down from the completion of the one answered request, with many others in
// flight: every other request gets operation_aborted, exactly once, never the error of the
// descriptor closed under the link's read. The answer is written only once the completion
// holds the last reference, so that with `destroy` the client is destroyed inside it, on
// the I/O thread; the completions are counted again once the client is gone.
TEST(TessaroTcpClientShutDown, FromACompletionAbortsEveryOtherRequestOnce)
{
    const int kInFlight = 1000;
    for (const bool destroy : {false, true}) {
        const char* const mode = destroy ? "destroy" : "disconnect";
        FakeController fake;
        // Leaves these requests unanswered, so they stay in flight until the test acts.
        fake.answer("wait", FakeReply::none());
        fake.answer("first", FakeReply::none());
        std::mutex mutex;
        std::condition_variable changed;
        std::map<int, std::vector<ErrorCode>> codes;
        std::thread::id completedOn;  // the thread of the first request's completion
        std::thread::id destroyedOn;  // the thread that ran the client's destructor
        bool destroyed = false;
        // The custom deleter reports when and on which thread the client went. It sets destroyed
        // after the delete, so the flag means that the destructor has finished.
        boost::shared_ptr<TessaroTcpClient> client(new TessaroTcpClient(), [&](TessaroTcpClient* gone) {
            delete gone;
            // Locked only after the delete. The destructor may run the handlers of pending
            // requests, which take the same mutex, and holding it here would deadlock.
            std::lock_guard<std::mutex> lock(mutex);
            destroyedOn = std::this_thread::get_id();
            destroyed = true;
            changed.notify_all();
        });
        invokeAndWait<void>(kWait, boost::bind(&TessaroTcpClient::connect, client, "127.0.0.1", fake.port(), _1));
        for (int i = 0; i < kInFlight; ++i) {
            // The index is captured by value so that each request has its own entry. The codes go
            // into a list, which lets a second completion show up instead of overwriting the
            // first.
            client->sendRequest<void>("wait", Json::Value(), [&, i](const ErrorCode& code) {
                std::lock_guard<std::mutex> lock(mutex);
                codes[i].push_back(code);
                changed.notify_all();
            });
        }
        ASSERT_TRUE(fake.waitForRequests(kInFlight));
        boost::shared_ptr<TessaroTcpClient> owner = client;
        client->sendRequest<void>("first", Json::Value(), [&, owner](const ErrorCode& code) mutable {
            EXPECT_FALSE(code);
            {
                // The inner scope releases the mutex before the shut-down below, whose aborted
                // completions and deleter need it.
                std::lock_guard<std::mutex> lock(mutex);
                completedOn = std::this_thread::get_id();
            }
            if (destroy)
                owner.reset(); // the last reference: destroyed inside its own completion
            else
                owner->disconnect();
        });
        // Waits for the extra request as well, so that back() further down is "first" and not one
        // of the "wait" requests.
        ASSERT_TRUE(fake.waitForRequests(kInFlight + 1));
        // Gives up the test's own copies before the answer is written. In destroy mode the
        // reference captured by the handler is then the last one.
        owner.reset();
        if (destroy)
            client.reset();
        fake.write(kova_test::responseFrame(fake.requests().back().requestId, parseJson(R"({"x":1})")));
        std::unique_lock<std::mutex> lock(mutex);
        // The map is keyed by request, so its size counts requests that have completed at least
        // once, not completions.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return codes.size() == std::size_t(kInFlight); }))
            << mode;
        if (!destroy) {
            // client.reset() below may run the deleter on this thread, and the deleter locks the
            // mutex.
            lock.unlock();
            bool completed = false; // at once: the link is down
            client->getPose([&](const ErrorCode& code, kova::core::Pose) {
                EXPECT_EQ(code, boost::asio::error::operation_aborted);
                completed = true;
            });
            EXPECT_TRUE(completed);
            client.reset();
            lock.lock();
        }
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return destroyed; })) << mode;
        // Only this mode fixes the thread: it must be the one that ran the completion, and not the
        // test's own. After a plain disconnect either side may drop the last reference.
        if (destroy) {
            EXPECT_EQ(destroyedOn, completedOn) << "not destroyed inside the completion";
            EXPECT_NE(destroyedOn, std::this_thread::get_id());
        }
        // Released during the wait so that a surplus completion could still record itself and be
        // caught by the size check below.
        lock.unlock();
        // A completion that comes twice may come after the first of every request.
        ASSERT_TRUE(fake.waitForPeerClose()) << mode;
        lock.lock();
        ASSERT_EQ(codes.size(), std::size_t(kInFlight)) << mode;
        for (const auto& entry : codes) {
            ASSERT_EQ(entry.second.size(), 1u) << mode << ": " << entry.first;
            ASSERT_EQ(entry.second[0], boost::asio::error::operation_aborted)
                << mode << ": " << entry.second[0].message();
        }
    }
}

} // namespace

namespace {

TEST(TessaroTcpClientLifetime, LastReferenceReleasedByACompletionOnTheIoThread)
{
    FakeController fake;
    boost::shared_ptr<TessaroTcpClient> client = boost::make_shared<TessaroTcpClient>();
    invokeAndWait<void>(kWait, boost::bind(&TessaroTcpClient::connect, client, "127.0.0.1", fake.port(), _1));
    std::mutex mutex;
    std::condition_variable released;
    bool done = false;
    fake.answer("getpose", FakeReply::result(parseJson(R"({"x":1})")));
    // The handler owns a reference of its own, and mutable lets it give that reference up.
    client->getPose([&, owner = client](const ErrorCode&, kova::core::Pose) mutable {
        owner.reset();  // the last reference: the client is destroyed on its own I/O thread
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        released.notify_all();
    });
    client.reset();
    // The handler uses these locals by reference, so the test has to wait for it before they go
    // out of scope.
    std::unique_lock<std::mutex> lock(mutex);
    EXPECT_TRUE(released.wait_for(lock, std::chrono::seconds(10), [&] { return done; }));
    // The fake sees the connection close, so the client's end of it does not outlive the client.
    EXPECT_TRUE(fake.waitForPeerClose());
}

} // namespace
