#include "test_certificates.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <vector>

namespace kova_test {

namespace {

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

} // namespace

TestCertificates::TestCertificates()
{
    made_ = openssl(std::vector<std::string>{"req", "-x509"} + kEcKey +
                    std::vector<std::string>{"-keyout", folder_.file("ca.key"), "-out", caFile(), "-days", "2",
                                             "-subj", "/CN=Loopback Test CA", "-addext",
                                             "basicConstraints=critical,CA:TRUE", "-addext",
                                             "keyUsage=critical,keyCertSign,cRLSign"}) &&
            sign("localhost", "DNS:localhost,IP:127.0.0.1", "1") && sign("other", "DNS:other.example", "2");
}

AgentTls TestCertificates::server(const std::string& name) const
{
    return AgentTls{folder_.file(name + ".pem"), folder_.file(name + ".key")};
}

bool TestCertificates::sign(const std::string& name, const std::string& altNames, const std::string& serial)
{
    const std::string extensions = folder_.file(name + ".ext");
    std::ofstream(extensions) << "subjectAltName=" << altNames
                              << "\nbasicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                                 "extendedKeyUsage=serverAuth\n";
    return openssl(std::vector<std::string>{"req"} + kEcKey +
                   std::vector<std::string>{"-keyout", folder_.file(name + ".key"), "-out",
                                            folder_.file(name + ".csr"), "-subj", "/CN=" + name}) &&
           openssl({"x509", "-req", "-in", folder_.file(name + ".csr"), "-CA", caFile(), "-CAkey",
                    folder_.file("ca.key"), "-set_serial", serial, "-days", "2", "-extfile", extensions, "-out",
                    folder_.file(name + ".pem")});
}

} // namespace kova_test
