// fake-controller: a robot controller to drive the console against, and the peer of its
// end-to-end test.
//
//   fake-controller [--port N] [--log FILE]
//
// Listens on 127.0.0.1 (port 1445 by default) and answers as the small robot model does.
// With --log, every request is appended to FILE as one JSON line: "command", "args",
// "request_id" and the "result" answered. A line "close" on standard input closes the
// connection; the end of standard input changes nothing; SIGINT or SIGTERM ends it.

#include "robot_model.h"
#include "support/fake_controller.h"

#include <json/writer.h>

#include <boost/system/system_error.hpp>

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

struct Options
{
    unsigned port = 1445;
    std::string log;
};

[[noreturn]] void usage()
{
    std::cerr << "usage: fake-controller [--port N] [--log FILE]\n";
    std::exit(2);
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            usage();
        const std::string value = argv[++i];
        if (option == "--port") {
            char* end = nullptr;
            const unsigned long port = std::strtoul(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || port > 65535)
                usage();
            options.port = static_cast<unsigned>(port);
        } else if (option == "--log") {
            options.log = value;
        } else {
            usage();
        }
    }
    return options;
}

// Writes one JSON line per request; called on the fake's thread only.
class RequestLog
{
public:
    explicit RequestLog(const std::string& path) : out_(path, std::ios::app)
    {
        writer_["indentation"] = "";
    }
    bool isOpen() const { return out_.is_open(); }

    void write(const kova_test::FakeRequest& request, const Json::Value& result)
    {
        Json::Value line;
        line["command"] = request.command;
        line["args"] = request.args;
        line["request_id"] = request.requestId;
        line["result"] = result;
        out_ << Json::writeString(writer_, line) << '\n' << std::flush;
    }

private:
    std::ofstream out_;
    Json::StreamWriterBuilder writer_;
};

// Reads standard input for "close" lines until SIGINT or SIGTERM arrives.
void serve(kova_test::FakeController& fake, int signals)
{
    pollfd fds[2] = {{signals, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    nfds_t count = 2;
    std::string pending;
    for (;;) {
        if (poll(fds, count, -1) < 0)
            continue; // interrupted
        if (fds[0].revents != 0)
            return;
        if (count == 2 && fds[1].revents != 0) {
            char buffer[256];
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                count = 1; // end of input: signals alone end the program
                continue;
            }
            pending.append(buffer, static_cast<std::size_t>(n));
            std::size_t end;
            while ((end = pending.find('\n')) != std::string::npos) {
                if (pending.compare(0, end, "close") == 0 && end == 5)
                    fake.closeConnection();
                pending.erase(0, end + 1);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);

    // Blocked before the fake's thread starts, so that the signals reach the signal file.
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGINT);
    sigaddset(&mask, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &mask, nullptr);
    const int signals = signalfd(-1, &mask, SFD_CLOEXEC);
    if (signals < 0) {
        std::perror("fake-controller: signalfd");
        return 1;
    }

    std::unique_ptr<RequestLog> log;
    if (!options.log.empty()) {
        log = std::make_unique<RequestLog>(options.log);
        if (!log->isOpen()) {
            std::cerr << "fake-controller: cannot open the log " << options.log << '\n';
            return 1;
        }
    }

    kova_test::RobotModel robot;
    // Declared after the robot and the log, so its thread stops before they go.
    std::unique_ptr<kova_test::FakeController> fake;
    try {
        fake = std::make_unique<kova_test::FakeController>(static_cast<std::uint16_t>(options.port));
    } catch (const boost::system::system_error& e) {
        std::cerr << "fake-controller: cannot listen on 127.0.0.1:" << options.port << ": "
                  << e.code().message() << '\n';
        return 1;
    }
    fake->respond([&robot, &log](const kova_test::FakeRequest& request) {
        const Json::Value result = robot.answer(request);
        if (log)
            log->write(request, result);
        return std::vector<kova_test::FakeReply>{kova_test::FakeReply::result(result)};
    });
    std::cout << "fake-controller: listening on 127.0.0.1:" << fake->port() << std::endl;

    serve(*fake, signals);
    close(signals);
    return 0;
}
