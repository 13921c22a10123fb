#include <kova/system/util/console_log_appender.h>
#include <kova/system/util/file_log_appender.h>
#include <kova/system/util/log_level.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/recording_log_appender.h"
#include "support/temporary_directory.h"

namespace util = kova::system::util;

namespace {

std::string readAll(std::FILE* stream)
{
    std::fflush(stream);
    std::rewind(stream);
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof(buffer), stream)) > 0)
        text.append(buffer, n);
    return text;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct LevelCase
{
    int level;
    const char* tag;
    bool onStandardError;
};

TEST(ConsoleLogAppender, TagAndStreamPerLevel)
{
    const LevelCase cases[] = {{-1, "DBUG", false}, {0, "DBUG", false}, {1, "INFO", false},
                               {2, "WARN", true},   {3, "ERRO", true},  {4, "FATL", true},
                               {7, "DBUG", true}};
    for (const LevelCase& c : cases) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(out && err);
        util::ConsoleLogAppender appender(-5, out, err);
        appender.log("a.b", c.level, "text");
        const std::string line = std::string("[a.b] [") + c.tag + "] text\n";
        EXPECT_EQ(util::logLevelTag(c.level), std::string(c.tag));
        EXPECT_EQ(readAll(out), c.onStandardError ? "" : line) << c.level;
        EXPECT_EQ(readAll(err), c.onStandardError ? line : "") << c.level;
        std::fclose(out);
        std::fclose(err);
    }
}

TEST(ConsoleLogAppender, ColoursLinesOnATerminal)
{
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    std::FILE* terminal = ::fdopen(slave, "w");
    ASSERT_TRUE(terminal);
    util::ConsoleLogAppender appender(0, terminal, terminal);
    appender.log("c", 1, "green");
    appender.log("c", 3, "red");
    std::fflush(terminal);

    const std::string expected = "\x1b[32m[c] [INFO] green\x1b[0m\r\n\x1b[91m[c] [ERRO] red\x1b[0m\r\n";
    std::string received;
    pollfd readable{master, POLLIN, 0};
    while (received.size() < expected.size() && ::poll(&readable, 1, 5000) == 1) {
        char buffer[256];
        const ssize_t n = ::read(master, buffer, sizeof(buffer));
        if (n <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(received, expected);
    std::fclose(terminal);
    ::close(master);
}

TEST(FileLogAppender, TruncatesAndWritesFlushedLines)
{
    kova_test::TemporaryDirectory dir;
    const std::string path = dir.file("a.log");
    std::ofstream(path) << "old content that must go\n";
    util::FileLogAppender appender(path, 1);
    EXPECT_TRUE(appender.isOpen());
    appender.log("x.y", 0, "filtered");
    appender.log("x.y", 2, "kept");
    EXPECT_EQ(readFile(path), "[x.y] [WARN] kept\n");
}

TEST(FileLogAppender, WidePathWithAndWithoutByteOrderMark)
{
    kova_test::TemporaryDirectory dir;
    for (bool mark : {true, false}) {
        const std::string path = dir.file(mark ? "m\xC3\xA4rk.log" : "plain.log");
        const std::wstring widePath(path.begin(), path.end());
        const std::wstring wide =
            mark ? std::wstring(dir.path().begin(), dir.path().end()) + L"/m\u00e4rk.log" : widePath;
        {
            util::FileLogAppender appender(wide, 0, mark);
            ASSERT_TRUE(appender.isOpen());
            appender.log("c", 1, "line");
        }
        EXPECT_EQ(readFile(path), std::string(mark ? "\xEF\xBB\xBF" : "") + "[c] [INFO] line\n");
    }
}

TEST(FileLogAppender, OpenFailureWarnsAndDropsLines)
{
    kova_test::ScopedLogCapture capture;
    const std::string path = "/nonexistent-folder/a.log";
    util::FileLogAppender appender(path, 0);
    EXPECT_FALSE(appender.isOpen());
    appender.log("c", 3, "nowhere");
    EXPECT_EQ(capture.lines(),
              std::vector<kova_test::LoggedLine>(
                  {{"kova.system.util.log", 2, "Failed to open log file " + path + " for append"}}));
}

} // namespace
