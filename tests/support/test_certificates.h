#pragma once

// A CA made for one test run with the openssl command, and server certificates it signed,
// all PEM files in a temporary folder removed with the object.
//
//   kova_test::TestCertificates certificates;
//   ASSERT_TRUE(certificates.made());
//   kova_test::FakeAgent agent(certificates.server("localhost"));
//   connection->setCaFile(certificates.caFile());

#include "support/fake_agent.h"
#include "support/temporary_directory.h"

#include <string>

namespace kova_test {

class TestCertificates
{
public:
    TestCertificates();

    // Whether openssl made every file.
    bool made() const { return made_; }
    std::string caFile() const { return folder_.file("ca.pem"); }
    // The certificate for "localhost" and 127.0.0.1, or the one for "other.example".
    AgentTls server(const std::string& name) const;
    // A file name in the certificates' folder, for files a test adds.
    std::string file(const std::string& name) const { return folder_.file(name); }

private:
    bool sign(const std::string& name, const std::string& altNames, const std::string& serial);

    TemporaryDirectory folder_;
    bool made_ = false;
};

} // namespace kova_test
