#include "https_outcomes.h"

#include "support/fake_agent.h"
#include "support/test_certificates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kova_http_test;
using kova_test::AgentReply;
using kova_test::AgentRequest;
using kova_test::AgentTls;
using kova_test::FakeAgent;
using kova_test::TestCertificates;

class HttpsTlsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { certificates_.reset(new TestCertificates); }
    static void TearDownTestSuite() { certificates_.reset(); }

    void SetUp() override { ASSERT_TRUE(certificates_->made()) << "openssl could not make the test certificates"; }

    // One GET to an agent serving `server`, verified against `caFile` (empty: the system's
    // trust store).
    Outcome fetch(const std::string& server, const std::string& caFile)
    {
        FakeAgent agent(certificates_->server(server));
        agent.respond([](const AgentRequest&) { return AgentReply::ok("secret"); });
        boost::shared_ptr<TessaroHttpsConnection> connection = boost::make_shared<TessaroHttpsConnection>();
        connection->setCaFile(caFile);
        connection->setHost(agent.url(), 0);
        connection->start();
        Outcomes outcomes;
        connection->sendRequest(makeRequest("GET", "/tessaro/secure"), outcomes.completion());
        EXPECT_TRUE(outcomes.waitFor(1));
        connection->stop();
        const std::vector<Outcome> all = outcomes.all();
        return all.empty() ? Outcome() : all[0];
    }

    static std::unique_ptr<TestCertificates> certificates_;
};

std::unique_ptr<TestCertificates> HttpsTlsTest::certificates_;

TEST_F(HttpsTlsTest, PeerSignedByTheGivenCaIsAccepted)
{
    const Outcome outcome = fetch("localhost", certificates_->caFile());
    EXPECT_FALSE(outcome.ec);
    EXPECT_EQ(CURLE_OK, outcome.response.transferResult());
    EXPECT_EQ("HTTP/1.1 200 OK", outcome.response.statusLine());
    EXPECT_EQ("secret", text(outcome.response.body()));
}

TEST_F(HttpsTlsTest, UnverifiedPeerGivesNoResponseAndTheVerificationError)
{
    struct Row
    {
        const char* name;
        const char* server;
        bool withCa;
    };
    const Row rows[] = {
        {"system trust store only", "localhost", false},
        {"certificate for another name", "other", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome outcome = fetch(row.server, row.withCa ? certificates_->caFile() : std::string());
        EXPECT_FALSE(outcome.ec);
        EXPECT_EQ(CURLE_PEER_FAILED_VERIFICATION, outcome.response.transferResult());
        EXPECT_EQ("", outcome.response.statusLine());
        EXPECT_TRUE(outcome.response.body().empty());
    }
}

// The CA bundle is loaded once per transport: connections after the first are verified
// against the kept certificates, host name included.
TEST_F(HttpsTlsTest, EveryConnectionOfOneTransportIsVerified)
{
    FakeAgent agent(certificates_->server("localhost"));
    agent.respond([](const AgentRequest&) { return AgentReply::ok("secret").held(); });
    FakeAgent other(certificates_->server("other"));
    other.respond([](const AgentRequest&) { return AgentReply::ok("secret"); });
    boost::shared_ptr<TessaroHttpsConnection> connection = boost::make_shared<TessaroHttpsConnection>();
    connection->setCaFile(certificates_->caFile());
    connection->setHost(agent.url(), 0);
    connection->start();
    Outcomes outcomes;
    const std::size_t count = 4;
    for (std::size_t i = 0; i < count; ++i)
        connection->sendRequest(makeRequest("GET", "/tessaro/secure"), outcomes.completion("localhost"));
    ASSERT_TRUE(agent.waitForRequests(count));
    EXPECT_EQ(count, agent.connectionCount());
    agent.release();
    ASSERT_TRUE(outcomes.waitFor(count));
    connection->setHost(other.url(), 0);
    connection->sendRequest(makeRequest("GET", "/tessaro/secure"), outcomes.completion("other"));
    ASSERT_TRUE(outcomes.waitFor(count + 1));
    connection->stop();

    for (const Outcome& outcome : outcomes.all()) {
        SCOPED_TRACE(outcome.tag);
        const bool trusted = outcome.tag == "localhost";
        EXPECT_EQ(trusted ? CURLE_OK : CURLE_PEER_FAILED_VERIFICATION, outcome.response.transferResult());
        EXPECT_EQ(trusted ? "secret" : "", text(outcome.response.body()));
    }
}

} // namespace
