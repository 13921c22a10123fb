/*
 * Runs TessaroTcpConnection over loopback sockets against a scripted controller and against peers
 * that stall, never read or read slowly. The usual path is connect, startIoThread and sendRequest,
 * then a wait on an Outcomes collector, which completions fill from the I/O thread or from inside
 * sendRequest. The tests compare the bytes on the wire, match replies to requests by identifier,
 * and check that a request completes once, whether through a reply, a time-out, a refusal or the
 * end of the link. A link is ended with disconnect followed by joinIoThread, after which final
 * counts can be taken.
 */
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>
#include <kova/robot_platforms/tessaro/tessaro_error_category.h>

#include "support/fake_controller.h"
#include "support/recording_log_appender.h"
#include "support/slow_reader.h"
#include "support/stalled_listener.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <json/reader.h>
#include <json/writer.h>

#include <chrono>
#include <condition_variable>
#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using kova::robot_platforms::detail::TessaroTcpConnection;
using kova::robot_platforms::detail::TessaroTcpRequest;
using kova::robot_platforms::detail::TessaroTcpRequestPtr;
using kova::robot_platforms::detail::TessaroTcpResponse;
using kova_test::FakeController;
using kova_test::FakeReply;
using namespace std::chrono_literals;
namespace tessaro = kova::robot_platforms::tessaro;

const char* const kChannel = "kova.robot_platforms.detail.TessaroTcpConnection";

// A copy of what one completion was given. The identifier and result come from the response, the
// command from the request; thread tells a completion on the I/O thread from one made inside
// sendRequest.
struct Outcome
{
    boost::system::error_code ec;
    std::string command;
    std::uint32_t requestId;
    Json::Value result;
    std::thread::id thread;
};

// Collects the outcomes of requests, each tagged by the order in which it completed.
class Outcomes
{
public:
    // The lambda holds a plain this, so the collector must outlive the last completion; ending the
    // link before the collector goes out of scope ensures that. Callbacks from several calls feed
    // the same list.
    TessaroTcpConnection::Completion completion()
    {
        return [this](const boost::system::error_code& ec, const TessaroTcpRequest& request,
                      const TessaroTcpResponse& response) {
            {
                // The lock ends with this inner block, so a waiter woken by the notification can
                // take the mutex straight away.
                std::lock_guard<std::mutex> lock(mutex_);
                outcomes_.push_back(Outcome{ec, request.command(), response.requestId(), response.result(),
                                             std::this_thread::get_id()});
            }
            changed_.notify_all();
        };
    }

    // Returns at once if enough outcomes are already there, and false on a time-out. It waits for
    // at least count, so a test that means exactly that many must check the size as well.
    bool waitFor(std::size_t count, std::chrono::milliseconds timeout = 10s)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&]() { return outcomes_.size() >= count; });
    }

    // Returns a copy, so a test can walk through it while further completions arrive.
    std::vector<Outcome> get()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return outcomes_;
    }

    // Gives the first outcome with that command, or null. The pointer leads into outcomes_, whose
    // storage may move when another outcome is added, so use it once no more are due.
    const Outcome* find(const std::string& command)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Outcome& o : outcomes_)
            if (o.command == command)
                return &o;
        return nullptr;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Outcome> outcomes_;
};

// Arguments left out are a null Json::Value, which goes on the wire as "args":null.
TessaroTcpRequestPtr request(const std::string& command, const Json::Value& args = Json::Value())
{
    TessaroTcpRequestPtr r(new TessaroTcpRequest(command));
    r->setArgs(args);
    return r;
}

// Reads with Json::Reader, so expected values do not depend on the connection's own packet parser.
// The reader's verdict is not passed on; give it well-formed text.
Json::Value parse(const std::string& text)
{
    Json::Value value;
    Json::Reader().parse(text, value);
    return value;
}

// Gives each test its own controller and a connection not yet connected, so requests can be made
// before or after connect. connectResults may be filled from the I/O thread, or inside connect
// itself when a second connect is refused; the callback takes the mutex, so connect must not be
// called with it held.
class Link : public ::testing::Test
{
protected:
    void connect(std::uint16_t port)
    {
        connection->connect("127.0.0.1", port, [this](const boost::system::error_code& ec) {
            std::lock_guard<std::mutex> lock(mutex);
            connectResults.push_back(ec);
            changed.notify_all();
        });
        // Some tests use this helper for a second connect, so startIoThread also gets called when
        // the thread was already started.
        connection->startIoThread();
    }

    bool waitConnected(std::size_t count = 1)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 10s, [&]() { return connectResults.size() >= count; });
    }

    // Also runs after tests that have already ended the link, so both calls must bear repeating.
    // Joining here, while the members still exist, means that no late callback touches the
    // collector, the mutex or connectResults after they are gone.
    void TearDown() override
    {
        connection->disconnect();
        connection->joinIoThread();
    }

    FakeController fake;
    boost::shared_ptr<TessaroTcpConnection> connection = boost::make_shared<TessaroTcpConnection>();
    Outcomes outcomes;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<boost::system::error_code> connectResults;
};

TEST_F(Link, WritesTheCompactEnvelopeAndDeliversTheResult)
{
    connect(fake.port());
    ASSERT_TRUE(waitConnected());
    EXPECT_FALSE(connectResults[0]);
    Json::Value args(Json::objectValue);
    args["direction"] = 0;
    args["options"] = Json::Value(Json::objectValue);
    // The answer is set before the request goes out, so the controller has it when the request
    // arrives. getpose is given none, and the test therefore waits for a single outcome.
    fake.answer("moveby", FakeReply::result(parse(R"({"action_id":7,"code":0,"codestr":"done"})")));
    connection->sendRequest(request("moveby", args), outcomes.completion());
    connection->sendRequest(request("getpose"), outcomes.completion());
    ASSERT_TRUE(fake.waitForRequests(2));

    std::vector<kova_test::FakeRequest> seen = fake.requests();
    const std::uint32_t id = seen[0].requestId;
    EXPECT_EQ(seen[1].requestId, id + 1);
    // Keys are in alphabetical order. The LF after the brace is the writer's own line end, and the
    // four delimiter bytes follow it.
    EXPECT_EQ(fake.received(),
              R"({"args":{"direction":0,"options":{}},"command":"moveby","request_id":)" + std::to_string(id) +
                  "}\n\r\n\r\n" + R"({"args":null,"command":"getpose","request_id":)" + std::to_string(id + 1) +
                  "}\n\r\n\r\n");
    ASSERT_TRUE(outcomes.waitFor(1));
    Outcome o = outcomes.get()[0];
    EXPECT_FALSE(o.ec);
    EXPECT_EQ(o.requestId, id);
    EXPECT_EQ(o.result["action_id"].asInt(), 7);
}

// The bytes on the wire are what FastWriter writes for the whole envelope, whatever the
// command's characters and the arguments' kind.
TEST_F(Link, RequestBytesMatchTheWrittenEnvelope)
{
    Json::Value object(Json::objectValue);
    object["b"] = Json::Value(Json::arrayValue);
    object["a"] = "x\"y\\z\n\xc3\xa9";
    Json::Value array(Json::arrayValue);
    array.append(1.25);
    array.append(Json::Value(Json::UInt64(18446744073709551615ull)));
    array.append(-3);
    array.append(object);
    // The commands bring in quotes, a backslash, control characters, UTF-8 bytes, an embedded NUL
    // and the empty string; the arguments run through null, text, boolean, object, array and real
    // number. The NUL case needs its length of 10, or the string would stop after "nul".
    const std::vector<std::pair<std::string, Json::Value>> cases = {
        {"getpose", Json::Value()},
        {"say \"hi\"", Json::Value("text")},
        {"back\\slash/", Json::Value(true)},
        {"line\nbreak\ttab\x01", object},
        {"caf\xc3\xa9\x7f", array},
        {std::string("nul\0inside", 10), Json::Value(Json::objectValue)},
        {"", Json::Value(0.1)},
    };
    connect(fake.port());
    ASSERT_TRUE(waitConnected());
    std::string expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        connection->sendRequest(request(c.first, c.second), outcomes.completion());
        // Waiting for each request in turn makes the last one seen the one just sent, and its
        // identifier goes into the expected envelope.
        ASSERT_TRUE(fake.waitForRequests(i + 1));
        Json::Value envelope(Json::objectValue);
        envelope["command"] = c.first;
        envelope["args"] = c.second;
        envelope["request_id"] = fake.requests().back().requestId;
        // received() holds the whole stream so far, so the expected text grows along with it
        // instead of starting afresh.
        expected += Json::FastWriter().write(envelope) + "\r\n\r\n";
        EXPECT_EQ(fake.received(), expected) << "command " << c.first;
    }
}

TEST(TessaroTcpConnectionIdentifiers, CountOnFromTheFirstAndWrapToZero)
{
    FakeController fake;
    Outcomes outcomes;
    // Starts two below the wrap of a 32-bit counter: the three requests get 0xfffffffe, 0xffffffff
    // and then 0, so zero is an identifier that can really go out.
    auto connection = boost::make_shared<TessaroTcpConnection>(0xfffffffeu);
    for (const char* command : {"a", "b", "c"})
        connection->sendRequest(request(command), outcomes.completion());
    connection->connect("127.0.0.1", fake.port(), TessaroTcpConnection::ConnectCallback());
    connection->startIoThread();
    ASSERT_TRUE(fake.waitForRequests(3));
    std::vector<std::uint32_t> ids;
    for (const kova_test::FakeRequest& r : fake.requests())
        ids.push_back(r.requestId);
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{0xfffffffeu, 0xffffffffu, 0u}));
    connection->disconnect();
    connection->joinIoThread();
}

TEST_F(Link, RequestsMadeWhileConnectingGoOutInOrderOnceTheLinkIsUp)
{
    const std::vector<std::string> commands = {"a", "b", "c", "d", "e", "f", "g", "h"};
    for (const std::string& command : commands)
        connection->sendRequest(request(command), outcomes.completion());
    // Nothing may reach the controller before connect; the eight requests wait inside the
    // connection.
    EXPECT_EQ(fake.received(), "");
    connect(fake.port());
    ASSERT_TRUE(fake.waitForRequests(commands.size()));
    std::vector<kova_test::FakeRequest> seen = fake.requests();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(seen[i].command, commands[i]);
        EXPECT_EQ(seen[i].requestId, seen[0].requestId + i);
    }
}

TEST_F(Link, RepliesOutOfOrderReachTheirRequests)
{
    // An empty list of replies leaves the request unanswered, which lets the test decide when
    // "slow" gets its reply.
    fake.respond([](const kova_test::FakeRequest& r) {
        Json::Value result;
        result["echo"] = r.command;
        if (r.command == "slow")
            return std::vector<FakeReply>{}; // answered by hand below, after "fast"
        return std::vector<FakeReply>{FakeReply::result(result)};
    });
    connect(fake.port());
    connection->sendRequest(request("slow"), outcomes.completion());
    connection->sendRequest(request("fast"), outcomes.completion());
    ASSERT_TRUE(outcomes.waitFor(1));
    Json::Value slow;
    slow["echo"] = "slow";
    // Written only after "fast" has completed, so the order of the two outcomes is certain.
    // requests()[0] is "slow" because requests go out in the order they were made.
    fake.write(kova_test::responseFrame(fake.requests()[0].requestId, slow));
    ASSERT_TRUE(outcomes.waitFor(2));
    std::vector<Outcome> got = outcomes.get();
    EXPECT_EQ(got[0].command, "fast");
    EXPECT_EQ(got[1].command, "slow");
    // The echoed command must match the completed one, which shows that replies are paired by
    // identifier and not by order of arrival.
    for (const Outcome& o : got)
        EXPECT_EQ(o.result["echo"].asString(), o.command);
}

// A result is read as a status only if it is an object with both code and codestr; otherwise it
// counts as success. Code 0 then lets the word choose the error, matched with its case, so "Done"
// is unknown while "done" is success. With code 1 the word is not considered.
TEST(TessaroTcpConnectionStatus, MapsStatusWords)
{
    const boost::system::error_code ok;
    const boost::system::error_code invalid =
        boost::system::errc::make_error_code(boost::system::errc::invalid_argument);
    // Some other kinds are still converted: null and false count as code 0 and true as 1, while a
    // null or true codestr ends as an unknown word. Values that cannot be taken give
    // invalid_argument, among them -1, 4294967296, which is one more than 32 unsigned bits hold,
    // and the text "0".
    struct Case
    {
        const char* result;
        boost::system::error_code expected;
    } cases[] = {
        {R"({"code":0,"codestr":"done"})", ok},
        {R"({"code":0,"codestr":"unauthorized"})", make_error_code(tessaro::unauthorized_request)},
        {R"({"code":0,"codestr":"path_find_fail"})", make_error_code(tessaro::path_find_fail)},
        {R"({"code":0,"codestr":"unsupported_command"})", make_error_code(tessaro::unsupported_command)},
        {R"({"code":0,"codestr":"invalid_arguments"})", make_error_code(tessaro::invalid_arguments)},
        {R"({"code":0,"codestr":"out_of_resource"})", make_error_code(tessaro::out_of_resource)},
        {R"({"code":0,"codestr":"operation_fail"})", make_error_code(tessaro::operation_fail)},
        {R"({"code":0,"codestr":"Done"})", make_error_code(tessaro::unknown_status)},
        {R"({"code":0,"codestr":""})", make_error_code(tessaro::unknown_status)},
        {R"({"code":null,"codestr":null})", make_error_code(tessaro::unknown_status)},
        {R"({"code":false,"codestr":true})", make_error_code(tessaro::unknown_status)},
        {R"({"code":1,"codestr":"path_find_fail"})", ok},
        {R"({"code":true,"codestr":"path_find_fail"})", ok},
        {R"({"code":0})", ok},
        {R"({"codestr":"operation_fail"})", ok},
        {R"("operation_fail")", ok},
        {R"(12)", ok},
        {R"(null)", ok},
        {R"({"code":-1,"codestr":"operation_fail"})", invalid},
        {R"({"code":4294967296,"codestr":"operation_fail"})", invalid},
        {R"({"code":"0","codestr":"operation_fail"})", invalid},
        {R"({"code":[],"codestr":"operation_fail"})", invalid},
        {R"({"code":0,"codestr":5})", invalid},
        {R"({"code":0,"codestr":{}})", invalid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TessaroTcpConnection::statusOf(parse(c.result)), c.expected) << c.result;
}

TEST_F(Link, StatusErrorsAndUnreadableStatusReachTheCompletionOnce)
{
    // The first reply carries a readable error word, the second a code that is text instead of a
    // number. Neither is dropped: both complete their request with an error.
    fake.answer("plan", FakeReply::result(parse(R"({"code":0,"codestr":"path_find_fail"})")));
    fake.answer("odd", FakeReply::result(parse(R"({"code":"zero","codestr":"operation_fail"})")));
    connect(fake.port());
    connection->sendRequest(request("plan"), outcomes.completion());
    connection->sendRequest(request("odd"), outcomes.completion());
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_EQ(outcomes.find("plan")->ec, make_error_code(tessaro::path_find_fail));
    // An error status does not discard the result; the caller still receives the controller's own
    // object.
    EXPECT_EQ(outcomes.find("plan")->result["codestr"].asString(), "path_find_fail");
    EXPECT_EQ(outcomes.find("odd")->ec, boost::system::errc::make_error_code(boost::system::errc::invalid_argument));
    EXPECT_EQ(outcomes.get().size(), 2u);
}

TEST_F(Link, UnknownAndRepeatedIdentifiersAreLoggedAndDropped)
{
    kova_test::ScopedLogCapture capture(kova::system::util::log_level::warn);
    fake.respond([](const kova_test::FakeRequest&) {
        Json::Value result(Json::objectValue);
        result["n"] = 1;
        // One request draws three replies. The first completes it, the second repeats an
        // identifier that is no longer pending, and the third carries 0xabc, which belongs to no
        // request here.
        return std::vector<FakeReply>{FakeReply::result(result), FakeReply::result(result),
                                      FakeReply::result(result).withRequestId(0xabc)};
    });
    connect(fake.port());
    connection->sendRequest(request("once"), outcomes.completion());
    // The warnings are logged on the I/O thread, so the test waits for both before reading them.
    ASSERT_TRUE(capture.recorder().waitForLines(2, 10s));
    ASSERT_TRUE(outcomes.waitFor(1));
    const std::uint32_t id = fake.requests()[0].requestId;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", id);
    std::vector<std::string> warnings = capture.messages(kChannel);
    ASSERT_EQ(warnings.size(), 2u);
    Json::Value repeated = parse(R"({"result":{"n":1}})");
    // Adding the identifier last does not alter the expected text, because members are written in
    // key order.
    repeated["request_id"] = id;
    EXPECT_EQ(warnings[0], "Request context with request id " + std::string(hex) +
                               " not found, the raw response is: " + repeated.toStyledString());
    // 2748 is 0xabc in decimal: the packet shows the number in decimal, while the warning's own
    // wording gives it as 00000abc.
    Json::Value unknown = parse(R"({"request_id":2748,"result":{"n":1}})");
    EXPECT_EQ(warnings[1], "Request context with request id 00000abc not found, the raw response is: " +
                               unknown.toStyledString());
    EXPECT_EQ(outcomes.get().size(), 1u);
}

TEST_F(Link, GarbageFramesAreDroppedAndTheLinkStaysUp)
{
    kova_test::ScopedLogCapture capture(kova::system::util::log_level::warn);
    fake.respond([](const kova_test::FakeRequest&) {
        Json::Value result(Json::objectValue);
        result["ok"] = true;
        // The lone brace and the empty packet are not JSON, so they are reported as corrupted. The
        // array, the empty object and the identifier given as text do parse but lack a numeric
        // identifier, so they are reported as illegal. The proper reply comes last: once it
        // completes the request, the five before it have been dealt with and their warnings can be
        // read without a further wait.
        return std::vector<FakeReply>{
            FakeReply::raw("{\r\n\r\n").held(), FakeReply::raw("\r\n\r\n").held(),
            FakeReply::raw("[1,2]\r\n\r\n").held(), FakeReply::raw("{}\r\n\r\n").held(),
            FakeReply::raw(R"({"request_id":"7","result":1})" "\r\n\r\n").held(),
            FakeReply::result(result).split(1)};
    });
    connect(fake.port());
    connection->sendRequest(request("probe"), outcomes.completion());
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_FALSE(outcomes.get()[0].ec);
    EXPECT_TRUE(outcomes.get()[0].result["ok"].asBool());
    std::vector<std::string> warnings = capture.messages(kChannel);
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_EQ(warnings[0], "Received corrupted response: {");
    EXPECT_EQ(warnings[1], "Received corrupted response: ");
    EXPECT_EQ(warnings[2], "Received illegal response: " + parse("[1,2]").toStyledString());
    EXPECT_EQ(warnings[3], "Received illegal response: " + parse("{}").toStyledString());
    EXPECT_EQ(warnings[4].rfind("Received illegal response: ", 0), 0u);
}

// The connect outcome is reported once: a callback that throws leaves the link up, and the
// request it made is answered, not failed by a second report.
TEST_F(Link, AConnectCallbackThatThrowsIsReportedOnceAndTheLinkStaysUp)
{
    kova_test::ScopedLogCapture capture(kova::system::util::log_level::error);
    fake.respond([](const kova_test::FakeRequest& r) {
        Json::Value result(Json::objectValue);
        result["echo"] = r.command;
        return std::vector<FakeReply>{FakeReply::result(result)};
    });
    // Connects by hand because the callback has to throw. The request is made before the throw, so
    // it is already registered when the exception leaves the callback, and its answer shows that
    // the exception did not fail it.
    connection->connect("127.0.0.1", fake.port(), [this](const boost::system::error_code& ec) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            connectResults.push_back(ec);
        }
        changed.notify_all();
        connection->sendRequest(request("inside"), outcomes.completion());
        throw std::runtime_error("caller failure");
    });
    connection->startIoThread();
    ASSERT_TRUE(outcomes.waitFor(1));
    // A second request, made from the test's thread, shows that the I/O thread went on running
    // after the exception.
    connection->sendRequest(request("next"), outcomes.completion());
    ASSERT_TRUE(outcomes.waitFor(2));
    for (const Outcome& o : outcomes.get()) {
        EXPECT_FALSE(o.ec) << o.command;
        EXPECT_EQ(o.result["echo"].asString(), o.command);
    }
    // If the exception led to a second report, the callback would have run again and added another
    // entry.
    ASSERT_EQ(connectResults.size(), 1u);
    EXPECT_FALSE(connectResults[0]);
    EXPECT_EQ(capture.messages(kChannel), std::vector<std::string>{"A connect callback threw: caller failure"});
}

TEST_F(Link, RefusedConnectFailsEveryLaterRequestAtOnce)
{
    // Made before the connect, so it waits and then takes on the connect's own error.
    connection->sendRequest(request("early"), outcomes.completion());
    connect(kova_test::closedPort());
    ASSERT_TRUE(waitConnected());
    EXPECT_EQ(connectResults[0], boost::asio::error::connection_refused);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ(outcomes.get()[0].ec, boost::asio::error::connection_refused);

    // Completions run without the connection's lock: they may make requests themselves.
    connection->sendRequest(request("late"), [this](const boost::system::error_code&, const TessaroTcpRequest&,
                                                    const TessaroTcpResponse&) {
        connection->sendRequest(request("nested"), outcomes.completion());
    });
    ASSERT_EQ(outcomes.get().size(), 2u); // completed before sendRequest returned
    EXPECT_EQ(outcomes.get()[1].ec, boost::asio::error::connection_refused);
    // A request refused because the link has already failed reports identifier 0.
    EXPECT_EQ(outcomes.get()[1].requestId, 0u);

    connect(fake.port()); // a second connect is refused at once
    ASSERT_EQ(connectResults.size(), 2u);
    EXPECT_EQ(connectResults[1], make_error_code(tessaro::already_connected));
    // The controller is listening, so a count of zero shows that the second connect did not even
    // try to reach it.
    EXPECT_EQ(fake.connectionCount(), 0u);
}

TEST_F(Link, AConnectWithoutCallbackStillCountsAsTheFirst)
{
    // With an empty callback, the connection cannot take a stored callback as the sign that
    // connect was called before.
    connection->connect("127.0.0.1", fake.port(), TessaroTcpConnection::ConnectCallback());
    connection->startIoThread();
    connect(fake.port()); // the second connect is refused, not taken for the first
    // There is no wait here because the refusal is reported before connect returns.
    ASSERT_EQ(connectResults.size(), 1u);
    EXPECT_EQ(connectResults[0], make_error_code(tessaro::already_connected));
}

TEST_F(Link, FailingWithoutAnErrorStillFailsEveryRequest)
{
    connect(fake.port());
    ASSERT_TRUE(waitConnected());
    connection->sendRequest(request("unanswered"), outcomes.completion());
    ASSERT_TRUE(fake.waitForRequests(1));
    // An empty error code would look like success to the completions, so connection_fail takes its
    // place, both for the request already on the wire and for the one made afterwards.
    connection->failAll(boost::system::error_code());
    connection->sendRequest(request("after"), outcomes.completion());
    ASSERT_TRUE(outcomes.waitFor(2));
    for (const Outcome& o : outcomes.get())
        EXPECT_EQ(o.ec, make_error_code(tessaro::connection_fail)) << o.command;
}

TEST_F(Link, DisconnectFailsEveryPendingRequestExactlyOnce)
{
    connect(fake.port());
    for (int i = 0; i < 20; ++i)
        connection->sendRequest(request("unanswered"), outcomes.completion());
    // Once all 20 have reached the controller and none is answered, disconnect finds every one of
    // them pending.
    ASSERT_TRUE(fake.waitForRequests(20));
    connection->disconnect();
    ASSERT_TRUE(outcomes.waitFor(20));
    // After the join the I/O thread can add no more outcomes, so the exact count of 20 also rules
    // out a second completion.
    connection->joinIoThread();
    std::vector<Outcome> got = outcomes.get();
    EXPECT_EQ(got.size(), 20u);
    for (const Outcome& o : got)
        EXPECT_EQ(o.ec, boost::asio::error::operation_aborted);
    connection->sendRequest(request("after"), outcomes.completion());
    // Read without a wait: on an ended link the request completes inside sendRequest.
    EXPECT_EQ(outcomes.get().size(), 21u);
}

TEST_F(Link, PeerResetFailsPendingRequests)
{
    fake.answer("boom", FakeReply::reset());
    connect(fake.port());
    // This request goes out before the one that provokes the reset and is never answered, so it is
    // still pending when the link breaks.
    connection->sendRequest(request("waiting"), outcomes.completion());
    connection->sendRequest(request("boom"), outcomes.completion());
    ASSERT_TRUE(outcomes.waitFor(2));
    for (const Outcome& o : outcomes.get())
        EXPECT_EQ(o.ec, boost::asio::error::connection_reset);
}

// A peer that breaks the link while writes are in flight: the aborted or refused writes
// that follow the first failure do not replace it, for pending and later requests alike.
TEST(TessaroTcpConnectionFailure, EveryRequestGetsTheFirstCause)
{
    // Which of these the link reports first depends on where the reader and the writer are.
    const std::vector<boost::system::error_code> causes = {
        boost::asio::error::connection_reset, boost::asio::error::broken_pipe, boost::asio::error::eof};
    const std::pair<const char*, FakeReply> cases[] = {{"reset", FakeReply::reset()},
                                                        {"close", FakeReply::close()}};
    Json::Value args(Json::objectValue);
    // 64 KiB in each request makes it likely that writes are still queued or under way when the
    // peer breaks the link.
    args["padding"] = std::string(64 * 1024, 'x');
    for (const auto& c : cases) {
        FakeController fake;
        fake.answer("boom", c.second);
        Outcomes outcomes;
        auto connection = boost::make_shared<TessaroTcpConnection>();
        connection->connect("127.0.0.1", fake.port(), TessaroTcpConnection::ConnectCallback());
        connection->startIoThread();
        const int threads = 8;
        const int perThread = 100;
        std::vector<std::thread> senders;
        for (int t = 0; t < threads; ++t) {
            senders.emplace_back([&, t]() {
                for (int i = 0; i < perThread; ++i) {
                    // With 100 requests per thread, the trigger is the eleventh request of thread
                    // 0, so there is load both before and after the break.
                    connection->sendRequest(request(t == 0 && i == perThread / 10 ? "boom" : "load", args),
                                            outcomes.completion());
                }
            });
        }
        for (std::thread& sender : senders)
            sender.join();
        ASSERT_TRUE(outcomes.waitFor(threads * perThread)) << c.first;
        // Made after the other 800 have completed, so it stands for the later requests; it
        // completes within the call, which brings the count to 801.
        connection->sendRequest(request("after"), outcomes.completion());
        const std::vector<Outcome> got = outcomes.get();
        ASSERT_EQ(got.size(), std::size_t(threads * perThread + 1)) << c.first;
        // The first outcome recorded sets the cause that the others must share; a write aborted
        // later would show up below as a different code.
        const boost::system::error_code first = got.front().ec;
        EXPECT_NE(std::find(causes.begin(), causes.end(), first), causes.end()) << c.first << ": " << first.message();
        for (const Outcome& o : got)
            ASSERT_EQ(o.ec, first) << c.first << ": " << o.command << " got " << o.ec.message();
        connection->disconnect();
        connection->joinIoThread();
    }
}

// A peer that accepts and never reads: once the kernel's buffers are full, the bytes not yet
// written stay within the bound, requests past it fail at once with nothing queued, and the
// requests queued before are completed once when the link ends. The I/O thread may still
// write between two sends, so a refusal may be followed by a request that fits again: a
// refusal is checked against the bytes unwritten just before its send, which only shrink.
TEST(TessaroTcpConnectionSendBound, RequestsPastTheBoundFailAtOnce)
{
    boost::asio::io_context io;
    // Port 0 lets the system pick a free port. accept is never called: the kernel completes the
    // handshake for a listening socket, and nothing reads what arrives.
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    Outcomes outcomes;
    auto connection = boost::make_shared<TessaroTcpConnection>();
    const std::size_t bound = 1u << 20;
    connection->setSendBound(bound);
    connection->connect("127.0.0.1", silent.local_endpoint().port(), TessaroTcpConnection::ConnectCallback());
    connection->startIoThread();
    Json::Value args(Json::objectValue);
    // With the envelope around it, a request takes slightly more than a quarter of the bound, so
    // three held requests fit and a fourth does not.
    args["padding"] = std::string(bound / 4, 'x');
    std::size_t sent = 0;
    std::size_t refused = 0;
    // The cap of 1000 ends the loop if nothing is ever refused; the check after the loop then
    // fails instead of the test running on.
    while (refused < 4 && sent < 1000) {
        const TessaroTcpRequestPtr r = request("load " + std::to_string(sent++), args);
        const std::size_t unwrittenBefore = connection->queuedBytes();
        connection->sendRequest(r, outcomes.completion());
        const std::vector<Outcome> got = outcomes.get();
        ASSERT_LE(connection->queuedBytes(), bound);
        // Nobody answers on this link, so while it stays up a new outcome can only be a refusal.
        if (got.size() > refused) {
            ASSERT_EQ(got.size(), refused + 1); // completed before sendRequest returned
            EXPECT_EQ(got.back().ec, boost::asio::error::no_buffer_space);
            EXPECT_EQ(got.back().command, r->command());
            // Counts the padding alone, 262144 bytes, without its envelope. Three requests held
            // plus this padding still come to more than 1048576, because the three envelopes make
            // up the excess.
            EXPECT_GT(unwrittenBefore + args["padding"].asString().size(), bound) << "refused within the bound";
            ++refused;
        } else {
            EXPECT_EQ(r.use_count(), 1); // the pending request does not keep its arguments
        }
    }
    ASSERT_EQ(refused, 4u);
    connection->disconnect();
    // sent includes the refused requests, which are already in the collector; the wait is for the
    // queued ones that disconnect aborts.
    ASSERT_TRUE(outcomes.waitFor(sent));
    connection->joinIoThread();
    std::set<std::string> commands;
    for (const Outcome& o : outcomes.get()) {
        // Every command carries its own number, so a failed insert means that one request
        // completed twice. The size check after the loop then shows that none was missed.
        EXPECT_TRUE(commands.insert(o.command).second) << o.command << " completed twice";
        if (o.ec != boost::asio::error::no_buffer_space) {
            EXPECT_EQ(o.ec, boost::asio::error::operation_aborted);
        }
    }
    EXPECT_EQ(commands.size(), sent);
}

// A peer that reads slowly while the caller retries every refused request. The transport
// counts a request's buffer whole until its last byte is written, so against the bound it
// weighs every byte it holds, in a write under way too: with every request the same size on
// the wire, the count is a whole number of requests even while the socket has taken part of
// one. Every request completes once.
TEST(TessaroTcpConnectionSendBound, HeldBytesStayWithinTheBoundAgainstASlowReader)
{
    // 16 KiB each 10 ms: slower than even an instrumented sender writes.
    kova_test::SlowReader peer(16 * 1024, 10ms, 64 * 1024);
    Outcomes outcomes;
    const std::uint32_t firstId = 1000000; // seven digits for every identifier of the run
    auto connection = boost::make_shared<TessaroTcpConnection>(firstId);
    const std::size_t bound = 1u << 20;
    connection->setSendBound(bound);
    connection->connect("127.0.0.1", peer.port(), TessaroTcpConnection::ConnectCallback());
    connection->startIoThread();
    Json::Value args(Json::objectValue);
    args["padding"] = std::string(bound / 4, 'x');
    // The loop sends at most 1000 requests, so the number runs from 1000 to 1999 and its width
    // stays the same. A change in width would alter the size on the wire and break the remainder
    // check.
    const auto command = [](std::size_t n) { return "load " + std::to_string(1000 + n); }; // four digits
    Json::Value envelope(Json::objectValue);
    envelope["command"] = command(0);
    envelope["args"] = args;
    envelope["request_id"] = firstId;
    // The written text already includes the writer's LF; the 4 stands for \r\n\r\n.
    const std::size_t requestBytes = Json::FastWriter().write(envelope).size() + 4; // and the delimiter
    std::size_t sent = 0;
    std::size_t refused = 0;
    bool whole = true;
    // A failure leaves the loop: the link must still be ended below, or the reader waits.
    while (refused < 4 && sent < 1000 && whole) {
        connection->sendRequest(request(command(sent++), args), outcomes.completion());
        const std::vector<Outcome> got = outcomes.get();
        if (got.size() > refused) {
            EXPECT_EQ(got.back().ec, boost::asio::error::no_buffer_space);
            ++refused;
            // Gives the reader time to take some bytes, so the retries meet the queue at different
            // stages of a write.
            std::this_thread::sleep_for(1ms);
        }
        const std::size_t held = connection->queuedBytes();
        // Zero bytes held passes as well. If the count dropped as the socket took bytes, a request
        // written in part would leave a remainder here.
        whole = held % requestBytes == 0;
        EXPECT_TRUE(whole) << held << " bytes held: a request of " << requestBytes << " counted in part";
    }
    // Without refusals the queue was never full and the check on held bytes would prove little, so
    // a reader that keeps up counts as a failure.
    EXPECT_EQ(refused, 4u) << "the reader kept up with " << sent << " requests";
    connection->disconnect();
    ASSERT_TRUE(outcomes.waitFor(sent));
    connection->joinIoThread();
    EXPECT_EQ(outcomes.get().size(), sent);
}

// Past the pending bound a request completes at once with no_buffer_space and nothing of it
// is sent; one that fits again once a reply made room is sent.
TEST_F(Link, RequestsPastThePendingBoundFailAtOnceUnsent)
{
    // Set before the first request, with nothing connected: "a", "b" and "c" take the three
    // places, and "over" is refused on the calling thread.
    connection->setPendingBound(3);
    for (const char* command : {"a", "b", "c", "over"})
        connection->sendRequest(request(command), outcomes.completion());
    ASSERT_EQ(outcomes.get().size(), 1u); // before sendRequest returned
    EXPECT_EQ(outcomes.get()[0].command, "over");
    EXPECT_EQ(outcomes.get()[0].ec, boost::asio::error::no_buffer_space);
    connect(fake.port());
    ASSERT_TRUE(fake.waitForRequests(3));
    // Answers "b", the second request seen, which frees one of the three places; waiting for its
    // outcome makes sure that the place is free before "fits" is sent.
    fake.write(kova_test::responseFrame(fake.requests()[1].requestId, Json::Value(1)));
    ASSERT_TRUE(outcomes.waitFor(2));
    connection->sendRequest(request("fits"), outcomes.completion());
    ASSERT_TRUE(fake.waitForRequests(4));
    std::vector<std::string> commands;
    for (const kova_test::FakeRequest& r : fake.requests())
        commands.push_back(r.command);
    EXPECT_EQ(commands, (std::vector<std::string>{"a", "b", "c", "fits"}));
    // "fits" is sent but has no reply, so the two outcomes are still the refusal of "over" and the
    // answer to "b".
    EXPECT_EQ(outcomes.get().size(), 2u);
}

// Deadlines run from registration: a request made before connect expires on time, on the
// I/O thread, with nothing connected; the link still comes up for later requests.
TEST_F(Link, ARequestMadeBeforeConnectExpiresOnTime)
{
    const auto start = std::chrono::steady_clock::now();
    // The second argument is the time-out in milliseconds, compared with 100ms below.
    connection->sendRequest(request("early"), 100, outcomes.completion());
    ASSERT_TRUE(outcomes.waitFor(1));
    // Checks the early side alone, so a slow machine cannot fail it; waitFor limits how late the
    // completion may come.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_EQ(outcomes.get()[0].ec, make_error_code(tessaro::connection_timeout));
    // The test has not called startIoThread yet, so the connection must have its thread running
    // without that call for the deadline to be served.
    EXPECT_NE(outcomes.get()[0].thread, std::this_thread::get_id());
    connection->sendRequest(request("later"), outcomes.completion());
    connect(fake.port());
    // Two requests arrive: the expired one has already completed for its caller, yet its bytes
    // still go out, ahead of "later".
    ASSERT_TRUE(fake.waitForRequests(2));
    EXPECT_EQ(fake.requests()[1].command, "later");
}

TEST_F(Link, DestroyingTheConnectionAbortsWhatIsStillPending)
{
    // The peer stalls, so the request is still waiting when disconnect is called and has to be
    // aborted without having been sent.
    kova_test::StalledListener stalled;
    connect(stalled.port());
    connection->sendRequest(request("never sent"), outcomes.completion());
    connection->disconnect();
    connection->joinIoThread();
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ(outcomes.get()[0].ec, boost::asio::error::operation_aborted);

    auto idle = boost::make_shared<TessaroTcpConnection>();
    idle->sendRequest(request("orphan"), outcomes.completion());
    // Drops the test's reference to a connection that was never connected. The pending request is
    // aborted before reset returns, so the outcome is read at once without a wait.
    idle.reset();
    ASSERT_EQ(outcomes.get().size(), 2u);
    EXPECT_EQ(outcomes.get()[1].ec, boost::asio::error::operation_aborted);
}

} // namespace

namespace {

// A silent controller: each request is completed with the time-out code on the I/O thread
// at its own deadline, earliest first (also when one wake-up finds both past), with
// nothing else sent; one within its time-out stays pending until the link ends.
TEST_F(Link, RequestsPastTheirDeadlineCompleteWithTheTimeOutCodeOnTheIoThread)
{
    // Set in the connect callback, which runs on the I/O thread, and read only after waitConnected
    // has taken the same mutex, so the write is visible by then.
    std::thread::id ioThread;
    connection->connect("127.0.0.1", fake.port(), [&](const boost::system::error_code&) {
        std::lock_guard<std::mutex> lock(mutex);
        ioThread = std::this_thread::get_id();
        // Adds a default error code merely so that waitConnected sees an entry; the real code is
        // not examined in this test.
        connectResults.emplace_back();
        changed.notify_all();
    });
    connection->startIoThread();
    ASSERT_TRUE(waitConnected());
    connection->sendRequest(request("waiting"), outcomes.completion());
    // Made before "sooner" but due 300 ms after it, so the order of completion shows that
    // deadlines decide and not the order of sending. "waiting" is given no time-out of its own and
    // outlasts both.
    connection->sendRequest(request("later"), 400, outcomes.completion());
    connection->sendRequest(request("sooner"), 100, outcomes.completion());
    ASSERT_TRUE(fake.waitForRequests(3));
    ASSERT_TRUE(outcomes.waitFor(2));
    std::vector<Outcome> got = outcomes.get();
    EXPECT_EQ(got[0].command, "sooner");
    EXPECT_EQ(got[1].command, "later");
    for (const Outcome& o : got) {
        EXPECT_EQ(o.ec, make_error_code(tessaro::connection_timeout));
        EXPECT_EQ(o.thread, ioThread);
    }
    connection->disconnect();
    connection->joinIoThread(); // the timer does not keep the thread alive past the link
    // The join has returned, so the abort of "waiting" is already recorded, and a total of three
    // shows that neither expired request completed again when the link ended.
    ASSERT_EQ(outcomes.get().size(), 3u);
    EXPECT_EQ(outcomes.get()[2].command, "waiting");
    EXPECT_EQ(outcomes.get()[2].ec, boost::asio::error::operation_aborted);
}

} // namespace
