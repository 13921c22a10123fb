#include "https_outcomes.h"

#include <kova/robot_platforms/detail/rest/reply_decoding.h>
#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/system/util/log_level.h>

#include "support/fake_agent.h"
#include "support/process_entries.h"
#include "support/recording_log_appender.h"
#include "support/stalled_listener.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

using kova_test::openFileCount;

using namespace kova_http_test;
using kova::robot_platforms::detail::TessaroHttpsClient;
using kova::system::util::HttpsClientLimits;
using kova_test::AgentReply;
using kova_test::FakeAgent;
namespace rest = kova::robot_platforms::detail::rest;
namespace tessaro = kova::robot_platforms::tessaro;
using namespace std::chrono_literals;

// Opens what the decoders read of a response to the test.
class ReplyReader : public TessaroHttpsClient
{
public:
    using TessaroHttpsClient::replyOf;
};

const char* const kChannel = "kova.robot_platforms.detail.TessaroHttpsConnection";
const std::size_t kBound = 64 * 1024;

// Waits until no more files are open than `count`.
bool waitForOpenFiles(std::size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (openFileCount() > count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string chunked(const std::string& body)
{
    char size[32];
    std::snprintf(size, sizeof(size), "%zx", body.size());
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(size) + "\r\n" + body +
           "\r\n0\r\n\r\n";
}

// Where a row's request goes.
enum class Host { Agent, FtpLabel, FileScheme, DictScheme, NeverAccepts };

struct Row
{
    const char* name;
    Host host;
    AgentReply reply;
    CURLcode transferResult;
    int code; // of the decoders, for an operation with a result and one without
    bool overBound;     // logged at WARN as a body past the bound
    bool reachesAgent;  // the agent receives the request
};

TEST(HttpsHostilePeerTest, EachReplyCompletesOnceWithItsCodeAndLeavesNoSocket)
{
    const std::string pastBound(kBound + 1, 'a');
    const std::string cutLine = "HTTP/1.1 200 OK\r\nContent-Type: appl";
    const Row rows[] = {
        {"a whole reply", Host::Agent, AgentReply::ok("1"), CURLE_OK, 0, false, true},
        {"announced body past the bound", Host::Agent, AgentReply::ok(pastBound), CURLE_FILESIZE_EXCEEDED, 8, true,
         true},
        {"unannounced body past the bound", Host::Agent, AgentReply::raw("HTTP/1.1 200 OK\r\n\r\n" + pastBound),
         CURLE_FILESIZE_EXCEEDED, 8, true, true},
        {"chunked body past the bound", Host::Agent, AgentReply::raw(chunked(pastBound)), CURLE_FILESIZE_EXCEEDED,
         8, true, true},
        {"endless body", Host::Agent, AgentReply::raw("HTTP/1.1 200 OK\r\n\r\n").endless(),
         CURLE_FILESIZE_EXCEEDED, 8, true, true},
        {"header block cut mid-line", Host::Agent, AgentReply::raw(cutLine).thenClose(), CURLE_OK, 8, false, true},
        {"header block cut mid-line after an interim one", Host::Agent,
         AgentReply::raw("HTTP/1.1 100 Continue\r\n\r\n" + cutLine).thenClose(), CURLE_OK, 8, false, true},
        {"host without scheme whose first label is ftp", Host::FtpLabel, AgentReply::ok("1"), CURLE_OK, 0, false,
         true},
        {"file scheme", Host::FileScheme, AgentReply::ok("1"), CURLE_UNSUPPORTED_PROTOCOL, 8, false, false},
        {"dict scheme", Host::DictScheme, AgentReply::ok("1"), CURLE_UNSUPPORTED_PROTOCOL, 8, false, false},
        {"accepts and never answers", Host::Agent, AgentReply::none(), CURLE_OPERATION_TIMEDOUT, 8, false, true},
        {"never accepts", Host::NeverAccepts, AgentReply::ok("1"), CURLE_OPERATION_TIMEDOUT, 8, false, false},
    };
    HttpsClientLimits limits;
    limits.maxBodyBytes = kBound;
    limits.noProgressSeconds = 1;
    limits.connectTimeoutSeconds = 1;
    FakeAgent agent;
    kova_test::StalledListener stalled;
    const std::string agentPort = std::to_string(agent.port());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        kova_test::ScopedLogCapture capture(kova::system::util::log_level::warn);
        if (row.reachesAgent)
            agent.answer("/tessaro/hostile", row.reply);
        boost::shared_ptr<TessaroHttpsConnection> connection = boost::make_shared<TessaroHttpsConnection>();
        connection->setLimits(limits);
        switch (row.host) {
        case Host::Agent: connection->setHost(agent.url(), 0); break;
        case Host::FtpLabel: connection->setHost("ftp.localhost", agent.port()); break;
        case Host::FileScheme: connection->setHost("file:///etc/hostname", 0); break;
        case Host::DictScheme: connection->setHost("dict://127.0.0.1", agent.port()); break;
        case Host::NeverAccepts: connection->setHost("http://127.0.0.1", stalled.port()); break;
        }
        connection->start();
        const std::size_t filesBefore = openFileCount();
        const std::size_t requestsBefore = agent.requests().size();
        const std::size_t connectionsBefore = agent.connectionCount();
        Outcomes outcomes;
        connection->sendRequest(makeRequest("GET", "/tessaro/hostile"), outcomes.completion());
        ASSERT_TRUE(outcomes.waitFor(1));
        const Outcome outcome = outcomes.all()[0];
        EXPECT_FALSE(outcome.ec);
        EXPECT_EQ(row.transferResult, outcome.response.transferResult());
        const boost::system::error_code code = tessaro::make_error_code(static_cast<tessaro::tessaro_errc>(row.code));
        const rest::Reply reply = ReplyReader::replyOf(outcome.ec, outcome.response);
        EXPECT_EQ(row.code ? code : boost::system::error_code(), rest::decodeVoidReply(reply));
        EXPECT_EQ(row.code ? code : boost::system::error_code(), rest::decodeReply<bool>(reply).code);
        EXPECT_LE(outcome.response.body().size(), kBound);
        if (row.transferResult != CURLE_OK) {
            EXPECT_TRUE(waitForOpenFiles(filesBefore)) << openFileCount() << " files open, " << filesBefore
                                                       << " before";
        }
        if (row.reachesAgent) {
            EXPECT_EQ(requestsBefore + 1, agent.requests().size());
        } else {
            EXPECT_EQ(requestsBefore, agent.requests().size());
            EXPECT_EQ(connectionsBefore, agent.connectionCount());
        }
        connection->stop();
        EXPECT_EQ(1u, outcomes.all().size());
        const std::vector<std::string> warnings = capture.messages(kChannel);
        ASSERT_EQ(row.overBound ? 1u : 0u, warnings.size());
        if (row.overBound) {
            EXPECT_NE(std::string::npos,
                      warnings[0].find(" (GET /tessaro/hostile) ended: its reply body is larger than 65536 bytes"))
                << warnings[0];
        }
    }
}

} // namespace
