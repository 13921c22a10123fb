#include "https_outcomes.h"

#include <kova/system/util/log_level.h>

#include "support/fake_agent.h"
#include "support/process_entries.h"
#include "support/recording_log_appender.h"
#include "support/stalled_listener.h"

#include <gtest/gtest.h>

#include <boost/asio/error.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using kova_test::threadCount;

using namespace kova_http_test;
using kova::robot_platforms::detail::HttpHeaderValue;
using kova_test::AgentReply;
using kova_test::AgentRequest;
using kova_test::FakeAgent;
using namespace std::chrono_literals;

const char* const kChannel = "kova.robot_platforms.detail.TessaroHttpsConnection";

// Opens the identifier counter to tests.
class NumberedConnection : public TessaroHttpsConnection
{
public:
    using TessaroHttpsConnection::setNextRequestId;
};

class TessaroHttpsConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connection = boost::make_shared<TessaroHttpsConnection>();
        connection->setHost(agent.url(), 0);
        connection->start();
    }
    void TearDown() override { connection->stop(); }

    // Sends one request and waits for its completion.
    Outcome roundTrip(const TessaroHttpsRequestPtr& request)
    {
        const std::size_t before = outcomes.all().size();
        connection->sendRequest(request, outcomes.completion());
        EXPECT_TRUE(outcomes.waitFor(before + 1));
        const std::vector<Outcome> all = outcomes.all();
        return all.size() > before ? all[before] : Outcome();
    }

    FakeAgent agent;
    boost::shared_ptr<TessaroHttpsConnection> connection;
    Outcomes outcomes;
};

TEST_F(TessaroHttpsConnectionTest, BodyGoesOutWithTheCallersMethodOnlyWhenThereIsOne)
{
    struct Row
    {
        const char* method;
        std::string body;
    };
    const Row rows[] = {
        {"GET", ""},
        {"POST", ""},
        {"PUT", ""},
        {"DELETE", ""},
        {"GET", "{\"a\":1}\n"},
        {"DELETE", "x"},
        {"PUT", std::string("\0\x01\xff tail", 8)},
        {"POST", std::string(100000, 'b')},
    };
    agent.respond([](const AgentRequest&) { return AgentReply::ok(); });
    for (std::size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i) {
        SCOPED_TRACE(std::string(rows[i].method) + " with " + std::to_string(rows[i].body.size()) + " bytes");
        const Outcome outcome = roundTrip(makeRequest(rows[i].method, "/tessaro/row", rows[i].body));
        EXPECT_EQ("HTTP/1.1 200 OK", outcome.response.statusLine());
        ASSERT_TRUE(agent.waitForRequests(i + 1));
        const AgentRequest received = agent.requests()[i];
        EXPECT_EQ(rows[i].method, received.method);
        EXPECT_EQ("/tessaro/row", received.target);
        EXPECT_EQ(rows[i].body, received.body);
        EXPECT_EQ(!rows[i].body.empty(), received.hasHeader("Content-Length"));
        EXPECT_FALSE(received.hasHeader("Expect"));
    }
}

TEST_F(TessaroHttpsConnectionTest, HeadersGoOutInNameOrderWithoutAnExpectHeader)
{
    TessaroHttpsRequestPtr request = makeRequest("POST", "/tessaro/headers", "body");
    request->setHeader("X-Count", 42);
    request->setHeader("Accept", "application/vnd.quorvik.cloud.version+json");
    request->setHeader("B-Empty", "");
    EXPECT_EQ((std::vector<std::string>{"Accept: application/vnd.quorvik.cloud.version+json", "B-Empty: ",
                                        "X-Count: 42"}),
              TessaroHttpsConnection::requestHeaderLines(*request));

    agent.respond([](const AgentRequest&) { return AgentReply::ok(); });
    roundTrip(request);
    ASSERT_TRUE(agent.waitForRequests(1));
    const AgentRequest received = agent.requests()[0];
    EXPECT_EQ("application/vnd.quorvik.cloud.version+json", received.header("Accept"));
    EXPECT_EQ("42", received.header("X-Count"));
    EXPECT_FALSE(received.hasHeader("Expect"));
    std::vector<std::string> ours;
    for (const auto& header : received.headers) {
        if (header.first == "Accept" || header.first == "X-Count")
            ours.push_back(header.first);
    }
    EXPECT_EQ((std::vector<std::string>{"Accept", "X-Count"}), ours);
}

TEST_F(TessaroHttpsConnectionTest, HeaderBlocksBecomeStatusLineAndHeaders)
{
    typedef std::map<std::string, std::string> Headers;
    struct Row
    {
        const char* name;
        std::string reply;
        std::string statusLine;
        long statusCode;
        Headers headers;
    };
    const Row rows[] = {
        {"status line and one header", "HTTP/1.1 204 No Content\r\nServer: fake\r\n\r\n", "HTTP/1.1 204 No Content",
         204, {{"Server", "fake"}}},
        {"interim block first",
         "HTTP/1.1 100 Continue\r\nX-Interim: yes\r\n\r\nHTTP/1.1 204 No Content\r\nServer: fake\r\n\r\n",
         "HTTP/1.1 204 No Content", 204, {{"Server", "fake"}}},
        {"no blank and two blanks after the colon", "HTTP/1.1 204 No Content\r\nX-A:value\r\nX-B:  two\r\n\r\n",
         "HTTP/1.1 204 No Content", 204, {{"X-A", "value"}, {"X-B", " two"}}},
        {"a later line replaces an earlier one", "HTTP/1.1 204 No Content\r\nX-A: 1\r\nX-A: 2\r\n\r\n",
         "HTTP/1.1 204 No Content", 204, {{"X-A", "2"}}},
        {"trailers after a chunked body are no header block",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-Trailer: t\r\n\r\n", "HTTP/1.1 200 OK", 200,
         {{"Transfer-Encoding", "chunked"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        agent.answer("/tessaro/block", AgentReply::raw(row.reply));
        const Outcome outcome = roundTrip(makeRequest("GET", "/tessaro/block"));
        EXPECT_FALSE(outcome.ec);
        EXPECT_EQ(CURLE_OK, outcome.response.transferResult());
        EXPECT_EQ(row.statusCode, outcome.response.statusCode());
        EXPECT_EQ(row.statusLine, outcome.response.statusLine());
        Headers headers;
        for (const auto& header : outcome.response.headers()) {
            EXPECT_TRUE(header.second.isString());
            headers[header.first] = header.second.stringValue();
        }
        EXPECT_EQ(row.headers, headers);
        EXPECT_TRUE(outcome.response.body().empty());
    }
}

TEST_F(TessaroHttpsConnectionTest, BodyInPiecesIsJoinedInOrder)
{
    std::string body;
    for (int i = 0; i < 3000; ++i)
        body.push_back(static_cast<char>('a' + i % 26));
    agent.answer("/tessaro/pieces", AgentReply::ok(body).split(250, 2ms));
    EXPECT_EQ(body, text(roundTrip(makeRequest("GET", "/tessaro/pieces")).response.body()));
}

TEST_F(TessaroHttpsConnectionTest, CutTransfersKeepWhatArrivedBesideTheirFailure)
{
    struct Row
    {
        const char* name;
        AgentReply reply;
        CURLcode transferResult;
        std::string statusLine;
        std::string body;
    };
    const Row rows[] = {
        {"closed in mid-body", AgentReply::ok("0123456789").closeMidBody(), CURLE_PARTIAL_FILE, "HTTP/1.1 200 OK",
         "01234"},
        {"closed after the header block", AgentReply::ok("0123456789").closeAfterHeader(), CURLE_PARTIAL_FILE,
         "HTTP/1.1 200 OK", ""},
        {"reset before an answer", AgentReply::reset(), CURLE_RECV_ERROR, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        agent.answer("/tessaro/cut", row.reply);
        const Outcome outcome = roundTrip(makeRequest("GET", "/tessaro/cut"));
        EXPECT_FALSE(outcome.ec);
        EXPECT_EQ(row.transferResult, outcome.response.transferResult());
        EXPECT_EQ(row.statusLine, outcome.response.statusLine());
        EXPECT_EQ(row.body, text(outcome.response.body()));
    }
}

TEST_F(TessaroHttpsConnectionTest, UnreachablePortGivesAnEmptyResponseAndAFailedTransfer)
{
    connection->setHost("http://127.0.0.1", kova_test::closedPort());

    const Outcome outcome = roundTrip(makeRequest("GET", "/tessaro/nobody"));
    EXPECT_FALSE(outcome.ec);
    EXPECT_EQ(CURLE_COULDNT_CONNECT, outcome.response.transferResult());
    EXPECT_EQ(0, outcome.response.statusCode());
    EXPECT_EQ("", outcome.response.statusLine());
    EXPECT_TRUE(outcome.response.headers().empty());
    EXPECT_TRUE(outcome.response.body().empty());
}

TEST_F(TessaroHttpsConnectionTest, SlowReplyDoesNotHoldBackAFastOne)
{
    agent.answer("/tessaro/slow", AgentReply::ok("slow").held());
    agent.answer("/tessaro/fast", AgentReply::ok("fast"));
    connection->sendRequest(makeRequest("GET", "/tessaro/slow"), outcomes.completion("slow"));
    ASSERT_TRUE(agent.waitForRequests(1));
    connection->sendRequest(makeRequest("GET", "/tessaro/fast"), outcomes.completion("fast"));
    ASSERT_TRUE(outcomes.waitFor(1));
    agent.release();
    ASSERT_TRUE(outcomes.waitFor(2));
    const std::vector<Outcome> all = outcomes.all();
    EXPECT_EQ("fast", all[0].tag);
    EXPECT_EQ("fast", text(all[0].response.body()));
    EXPECT_EQ("slow", all[1].tag);
    EXPECT_EQ("slow", text(all[1].response.body()));
}

// A status line claiming HTTP/2 on a plain HTTP/1.1 connection does not make that
// connection carry a second request while one is still in flight on it: the peer answers
// its requests one after the other, so the replies would reach the wrong requests.
TEST_F(TessaroHttpsConnectionTest, AConnectionClaimingHttp2StillCarriesOneRequestAtATime)
{
    agent.answer("/tessaro/claims", AgentReply::status("HTTP/2 200", "claims"));
    EXPECT_EQ("claims", text(roundTrip(makeRequest("GET", "/tessaro/claims")).response.body()));
    agent.answer("/tessaro/slow", AgentReply::ok("slow").held());
    agent.answer("/tessaro/fast", AgentReply::ok("fast"));
    connection->sendRequest(makeRequest("GET", "/tessaro/slow"), outcomes.completion("slow"));
    ASSERT_TRUE(agent.waitForRequests(2));
    connection->sendRequest(makeRequest("GET", "/tessaro/fast"), outcomes.completion("fast"));
    ASSERT_TRUE(outcomes.waitFor(2));
    agent.release();
    ASSERT_TRUE(outcomes.waitFor(3));
    const std::vector<Outcome> all = outcomes.all();
    EXPECT_EQ("fast", all[1].tag);
    EXPECT_EQ("fast", text(all[1].response.body()));
    EXPECT_EQ("slow", all[2].tag);
    EXPECT_EQ("slow", text(all[2].response.body()));
}

TEST_F(TessaroHttpsConnectionTest, UrlIsHostThenPortAboveZeroThenUri)
{
    struct Row
    {
        const char* host;
        int port;
        const char* url;
    };
    const Row rows[] = {
        {"192.0.2.7", 0, "192.0.2.7/tessaro/x"},
        {"192.0.2.7", 8080, "192.0.2.7:8080/tessaro/x"},
        {"192.0.2.7", -1, "192.0.2.7/tessaro/x"},
        {"https://agent.local", 8443, "https://agent.local:8443/tessaro/x"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.url, TessaroHttpsConnection::requestUrl(row.host, row.port, "/tessaro/x")) << row.host;

    // A host without a scheme goes to libcurl as it is, which takes it as HTTP.
    agent.respond([](const AgentRequest&) { return AgentReply::ok("here"); });
    connection->setHost("127.0.0.1", agent.port());
    EXPECT_EQ("here", text(roundTrip(makeRequest("GET", "/tessaro/x")).response.body()));
    connection->setHost("http://127.0.0.1", agent.port());
    EXPECT_EQ("here", text(roundTrip(makeRequest("GET", "/tessaro/x")).response.body()));
}

TEST_F(TessaroHttpsConnectionTest, StopCompletesEveryRequestInFlightOnceAndLaterOnesAtOnce)
{
    const std::size_t count = 5;
    for (std::size_t i = 0; i < count; ++i)
        connection->sendRequest(makeRequest("GET", "/tessaro/never"), outcomes.completion(std::to_string(i)));
    ASSERT_TRUE(agent.waitForRequests(count));
    connection->stop();

    std::vector<Outcome> all = outcomes.all();
    ASSERT_EQ(count, all.size());
    std::set<std::string> tags;
    for (const Outcome& outcome : all) {
        EXPECT_EQ(boost::asio::error::operation_aborted, outcome.ec);
        tags.insert(outcome.tag);
    }
    EXPECT_EQ(count, tags.size());

    connection->sendRequest(makeRequest("GET", "/tessaro/late"), outcomes.completion("late"));
    all = outcomes.all();
    ASSERT_EQ(count + 1, all.size());
    EXPECT_EQ("late", all.back().tag);
    EXPECT_EQ(boost::asio::error::operation_aborted, all.back().ec);
    EXPECT_EQ(count, agent.requests().size());
}

TEST_F(TessaroHttpsConnectionTest, StartAndStopTwice)
{
    agent.respond([](const AgentRequest&) { return AgentReply::ok("once"); });
    boost::shared_ptr<TessaroHttpsConnection> second = boost::make_shared<TessaroHttpsConnection>();
    second->setHost(agent.url(), 0);
    // Sent before start: it goes out once start runs.
    second->sendRequest(makeRequest("GET", "/tessaro/early"), outcomes.completion("early"));
    const std::size_t before = threadCount();
    second->start();
    second->start();
    EXPECT_EQ(before + 1, threadCount());
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ("once", text(outcomes.all()[0].response.body()));
    second->stop();
    second->stop();
    second->start();
    EXPECT_EQ(before, threadCount());
    second->sendRequest(makeRequest("GET", "/tessaro/late"), outcomes.completion("late"));
    ASSERT_EQ(2u, outcomes.all().size());
    EXPECT_EQ(boost::asio::error::operation_aborted, outcomes.all()[1].ec);
}

TEST(TessaroHttpsConnectionIdTest, IdsAreConsecutiveWrapAndSkipPendingOnes)
{
    // Not started: requests wait in the transport, and the test answers them by id.
    boost::shared_ptr<NumberedConnection> connection = boost::make_shared<NumberedConnection>();
    Outcomes outcomes;
    const TessaroHttpsResponse::Bytes body;
    connection->setNextRequestId(0xfffffffeu);
    for (const char* tag : {"a", "b", "c"})
        connection->sendRequest(makeRequest("GET", "/tessaro/id"), outcomes.completion(tag));
    connection->onResponse(0xffffffffu, CURLE_OK, 200, "HTTP/1.1 200 OK", {}, body);
    connection->onResponse(0u, CURLE_OK, 200, "HTTP/1.1 200 OK", {}, body);
    connection->onResponse(0xfffffffeu, CURLE_OK, 200, "HTTP/1.1 200 OK", {}, body);

    // 5 and 6 are pending when the counter comes back to 5.
    connection->setNextRequestId(5);
    connection->sendRequest(makeRequest("GET", "/tessaro/id"), outcomes.completion("d"));
    connection->sendRequest(makeRequest("GET", "/tessaro/id"), outcomes.completion("e"));
    connection->setNextRequestId(5);
    connection->sendRequest(makeRequest("GET", "/tessaro/id"), outcomes.completion("f"));
    connection->onResponse(7u, CURLE_OK, 200, "HTTP/1.1 200 OK", {}, body);
    connection->stop();

    std::vector<std::string> order;
    for (const Outcome& outcome : outcomes.all())
        order.push_back(outcome.tag + (outcome.ec ? " aborted" : ""));
    ASSERT_EQ(6u, order.size());
    std::sort(order.begin() + 4, order.end()); // stop completes in the table's order
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a", "f", "d aborted", "e aborted"}), order);
}

TEST(TessaroHttpsConnectionIdTest, UnknownIdIsLoggedAndDroppedAndAnEmptyCompletionStillLeaves)
{
    kova_test::ScopedLogCapture capture(kova::system::util::log_level::warn);
    boost::shared_ptr<NumberedConnection> connection = boost::make_shared<NumberedConnection>();
    connection->setNextRequestId(0x00abcdefu);
    connection->sendRequest(makeRequest("GET", "/tessaro/quiet"), TessaroHttpsConnection::Completion());
    const std::string body = "{\"ok\":true}";
    const TessaroHttpsResponse::Bytes bytes(body.begin(), body.end());
    connection->onResponse(0x00abcdefu, CURLE_OK, 200, "HTTP/1.1 200 OK", {}, bytes);
    EXPECT_TRUE(capture.messages(kChannel).empty());
    connection->onResponse(0x00abcdefu, CURLE_OK, 200, "HTTP/1.1 200 OK", {}, bytes);
    connection->stop();

    const std::vector<kova_test::LoggedLine> lines = capture.lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(kChannel, lines[0].channel);
    EXPECT_EQ(kova::system::util::log_level::warn, lines[0].level);
    EXPECT_EQ("Request context with request id 00abcdef not found, the response is: \nHTTP/1.1 200 OK\n{\"ok\":true}",
              lines[0].message);
}

// libcurl itself refuses a header line without a colon (a failed transfer); one that
// reaches the connection is kept under the whole line.
TEST(TessaroHttpsConnectionIdTest, HeaderLineWithoutColonIsKeptUnderTheWholeLine)
{
    boost::shared_ptr<NumberedConnection> connection = boost::make_shared<NumberedConnection>();
    Outcomes outcomes;
    connection->setNextRequestId(1);
    connection->sendRequest(makeRequest("GET", "/tessaro/odd"), outcomes.completion());
    connection->onResponse(1, CURLE_OK, 200, "HTTP/1.1 200 OK", {"NoColonHere", "X-Empty:"}, {});
    connection->stop();
    ASSERT_EQ(1u, outcomes.all().size());
    const TessaroHttpsResponse::Headers headers = outcomes.all()[0].response.headers();
    EXPECT_EQ((TessaroHttpsResponse::Headers{{"NoColonHere", HttpHeaderValue(std::string("NoColonHere"))},
                                             {"X-Empty", HttpHeaderValue(std::string())}}),
              headers);
}

TEST(HttpHeaderValueTest, KindFollowsTheLastAssignment)
{
    HttpHeaderValue value;
    EXPECT_TRUE(value.isString());
    EXPECT_EQ("", value.stringValue());
    value = 42;
    EXPECT_FALSE(value.isString());
    EXPECT_EQ(42, value.intValue());
    value = std::string("text");
    EXPECT_TRUE(value.isString());
    EXPECT_EQ("text", value.stringValue());
    value = 7;
    EXPECT_EQ("text", value.stringValue()); // kept, unused
    EXPECT_EQ(HttpHeaderValue(7), value);
    EXPECT_NE(HttpHeaderValue(std::string("text")), value);
}

} // namespace
