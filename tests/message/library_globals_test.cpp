/*
 * Runs the exit order child as a process of its own and judges it by its exit status, its standard
 * output and its log file, since the order of destruction at exit shows only once a process has
 * ended. The other two tests look at the library's global texts and loggers inside the test
 * process itself.
 */
#include <kova/system/detail/library_globals.h>

#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

struct ChildResult
{
    // Stays -1 when the pipe or the fork fails. On Linux WIFEXITED(-1) is false, so the caller's
    // first check fails instead of taking it for an exit code.
    int status = -1;
    std::string output;
};

// Runs `program` with one argument and collects its standard output.
ChildResult runChild(const std::string& program, const std::string& argument)
{
    ChildResult result;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return result;
    // The child leaves through `_exit` if `execl` fails, so the copied test process runs none of
    // its exit handlers; the parent then sees exit code 127.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execl(program.c_str(), program.c_str(), argument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    char buffer[256];
    ssize_t got;
    // `read` reports the end only when no write end is open, so the parent must have closed its
    // own first. Reading to the end before `waitpid` also keeps a child with much output from
    // blocking on a full pipe.
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        result.output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    // After a failed fork the pid is -1, and `waitpid` would take that as a wait for any child.
    if (pid > 0)
        ::waitpid(pid, &result.status, 0);
    return result;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LibraryGlobalsTest, ExitReleasesTheDiagnosisManagerBeforeTheLogManager)
{
    kova_test::TemporaryDirectory folder;
    const std::string logFile = folder.file("exit.log");
    const ChildResult child = runChild(KOVA_EXIT_ORDER_CHILD, logFile);

    ASSERT_TRUE(WIFEXITED(child.status)) << "status " << child.status;
    // The child returns 2 for a wrong argument count, 3 for a failed report and 4 for a refused
    // subscription.
    EXPECT_EQ(0, WEXITSTATUS(child.status));
    EXPECT_EQ("diagnosis manager released\nlog manager released\n", child.output);

    // The diagnosis manager's last line still reached the file, which was flushed and closed.
    const std::string log = readFile(logFile);
    const std::size_t last = log.find("last line of main");
    EXPECT_NE(std::string::npos, last) << log;
    // Searching from `last` demands the order as well as the presence of the line.
    EXPECT_NE(std::string::npos, log.find("diagnosis manager released", last)) << log;
}

TEST(LibraryGlobalsTest, EventTextsHoldTheirTextsBeforeMain)
{
    using namespace kova::robot_platforms;
    const std::string* const texts[] = {&ActionComplete, &SWEEP_BACKHOME, &SWEEP_BEGIN,
                                        &SWEEP_BACKTOCHARGE, &SWEEP_SWEEPING, &SWEEP_RELOCALIZATION};
    const char* const expected[] = {"ActionComplete", "SWEEP_BACKHOME", "SWEEP_BEGIN",
                                    "SWEEP_BACKTOCHARGE", "SWEEP_SWEEPING", "SWEEP_RELOCALIZATION"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(expected[i], *texts[i]);
}

TEST(LibraryGlobalsTest, EveryLoggerIsItsOwnObjectOnItsChannel)
{
    using namespace kova::system::detail;
    const struct
    {
        kova::system::util::Logger* logger;
        const char* channel;
    } loggers[] = {
        {&tessaroCorePlatformLogger, "kova.robot_platforms.TessaroCorePlatform"},
        {&tessaroErrorHandlerLogger, "kova.robot_platforms.detail.TessaroErrorHandler"},
        {&tessaroTcpConnectionLogger, "kova.robot_platforms.detail.TessaroTcpConnection"},
        {&tessaroAgentPlatformLogger, "kova.robot_platforms.TessaroAgentPlatform"},
        {&tessaroTcpConnectionHandlerLogger, "kova.robot_platforms.detail.TessaroTcpConnection"},
        {&thisThreadLogger, "kova.system.this_thread"},
        {&configLogger, "kova.system.config"},
        {&jsonConverterLogger, "kova.json.JsonConverter"},
    };
    // Two of the loggers share the TessaroTcpConnection channel, so only their addresses can tell
    // them apart.
    std::set<const kova::system::util::Logger*> distinct;
    for (const auto& entry : loggers) {
        EXPECT_EQ(entry.channel, entry.logger->getChannel());
        EXPECT_TRUE(distinct.insert(entry.logger).second) << entry.channel;
    }
}

} // namespace
