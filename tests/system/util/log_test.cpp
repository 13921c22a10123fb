#include <kova/system/util/file_log_appender.h>
#include <kova/system/util/log.h>
#include <kova/system/util/log_manager.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "support/recording_log_appender.h"
#include "support/temporary_directory.h"

namespace util = kova::system::util;
using kova_test::LoggedLine;
using kova_test::ScopedLogCapture;

namespace {

void warnWithVaList(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    util::warn("va.free", format, args);
    va_end(args);
}

void loggerWithVaList(util::Logger& logger, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    logger.error(format, args);
    va_end(args);
}

TEST(Log, FreeFunctionsAndLoggersCarryChannelAndLevel)
{
    ScopedLogCapture capture(-1);
    util::Logger logger("logger.channel");
    util::debug("free", "d%d", 0);
    util::info("free", "i%s", "x");
    util::warn("free", "w");
    util::error("free", "e");
    util::fatal("free", "f");
    util::log("free", 7, "seven");
    logger.debug("n=%d", 0);
    logger.info("i");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
    logger.log(-1, "below the manager's minimum level 0");
    warnWithVaList("va %d %s", 5, "five");
    loggerWithVaList(logger, "va %d", 6);
    logger.setChannel("renamed");
    EXPECT_EQ(logger.getChannel(), "renamed");
    logger.info("after rename");

    const std::vector<LoggedLine> expected = {
        {"free", 0, "d0"},
        {"free", 1, "ix"},
        {"free", 2, "w"},
        {"free", 3, "e"},
        {"free", 4, "f"},
        {"free", 7, "seven"},
        {"logger.channel", 0, "n=0"},
        {"logger.channel", 1, "i"},
        {"logger.channel", 2, "w"},
        {"logger.channel", 3, "e"},
        {"logger.channel", 4, "f"},
        {"va.free", 2, "va 5 five"},
        {"logger.channel", 3, "va 6"},
        {"renamed", 1, "after rename"},
    };
    EXPECT_EQ(capture.lines(), expected);
}

TEST(Log, LongMessageIsCutToBufferSize)
{
    ScopedLogCapture capture;
    const std::string longText(70000, 'x');
    util::info("long", "%s", longText.c_str());
    util::Logger("long").info("%s!", longText.c_str());
    const auto messages = capture.messages("long");
    ASSERT_EQ(messages.size(), 2u);
    for (const std::string& message : messages)
        EXPECT_EQ(message, std::string(65535, 'x'));
}

TEST(Log, FilteredLinesReachNoAppender)
{
    ScopedLogCapture capture(2);
    capture.recorder().ignoreList() = {};
    util::info("quiet", "dropped");
    util::Logger("quiet").debug("dropped");
    util::error("quiet", "kept");
    EXPECT_EQ(capture.messages("quiet"), std::vector<std::string>({"kept"}));
}

// Logs from its destructor, which runs after the library's default log manager is gone.
struct LogsAtExit
{
    bool armed = false;
    ~LogsAtExit()
    {
        if (!armed)
            return;
        util::Logger logger("exit");
        util::warn("exit", "late free line");
        logger.warn("late logger line");
        std::fprintf(stderr, "late lines %s\n",
                     util::LogManager::getDefault() ? "with manager" : "dropped");
    }
};

LogsAtExit logsAtExit;

TEST(LogDeathTest, LinesAfterTheDefaultManagerIsGoneAreDropped)
{
    kova_test::TemporaryDirectory dir;
    const std::string path = dir.file("exit.log");
    EXPECT_EXIT(
        {
            util::LogManager::getDefault()->addAppender(
                boost::make_shared<util::FileLogAppender>(path, 0));
            util::info("exit", "before exit");
            logsAtExit.armed = true;
            std::exit(0);
        },
        testing::ExitedWithCode(0), "late lines dropped");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[exit] [INFO] before exit\n");
}

} // namespace
