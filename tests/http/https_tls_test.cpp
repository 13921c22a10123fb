#include "https_outcomes.h"

#include "support/fake_agent.h"
#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kova_http_test;
using kova_test::AgentReply;
using kova_test::AgentRequest;
using kova_test::AgentTls;
using kova_test::FakeAgent;

// Runs the openssl command with these arguments, its output thrown away; true when it
// exits with 0.
bool openssl(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::string program = "openssl";
    argv.push_back(&program[0]);
    std::vector<std::string> copies(arguments);
    for (std::string& argument : copies)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::vector<std::string> kEcKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A CA made for the test run, and server certificates it signed.
class TestCertificates
{
public:
    TestCertificates()
    {
        made_ = openssl(std::vector<std::string>{"req", "-x509"} + kEcKey +
                        std::vector<std::string>{"-keyout", folder_.file("ca.key"), "-out", caFile(), "-days", "2",
                                                 "-subj", "/CN=Loopback Test CA", "-addext",
                                                 "basicConstraints=critical,CA:TRUE", "-addext",
                                                 "keyUsage=critical,keyCertSign,cRLSign"}) &&
                sign("localhost", "DNS:localhost,IP:127.0.0.1", "1") &&
                sign("other", "DNS:other.example", "2");
    }

    bool made() const { return made_; }
    std::string caFile() const { return folder_.file("ca.pem"); }
    // The certificate for "localhost" and 127.0.0.1, or the one for "other.example".
    AgentTls server(const std::string& name) const
    {
        return AgentTls{folder_.file(name + ".pem"), folder_.file(name + ".key")};
    }

private:
    bool sign(const std::string& name, const std::string& altNames, const std::string& serial)
    {
        const std::string extensions = folder_.file(name + ".ext");
        std::ofstream(extensions) << "subjectAltName=" << altNames
                                  << "\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                                     "extendedKeyUsage=serverAuth\n";
        return openssl(std::vector<std::string>{"req"} + kEcKey +
                       std::vector<std::string>{"-keyout", folder_.file(name + ".key"), "-out",
                                                folder_.file(name + ".csr"), "-subj", "/CN=" + name}) &&
               openssl({"x509", "-req", "-in", folder_.file(name + ".csr"), "-CA", caFile(), "-CAkey",
                        folder_.file("ca.key"), "-set_serial", serial, "-days", "2", "-extfile", extensions,
                        "-out", folder_.file(name + ".pem")});
    }

    kova_test::TemporaryDirectory folder_;
    bool made_ = false;
};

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

} // namespace
