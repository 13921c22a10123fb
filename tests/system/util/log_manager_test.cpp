#include <kova/system/util/console_log_appender.h>
#include <kova/system/util/file_log_appender.h>
#include <kova/system/util/log.h>
#include <kova/system/util/log_channel.h>
#include <kova/system/util/log_manager.h>

#include <stdexcept>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "support/recording_log_appender.h"
#include "support/temporary_directory.h"

namespace util = kova::system::util;
using kova_test::RecordingLogAppender;

namespace {

struct ChannelCase
{
    const char* pattern;
    const char* channel;
    bool matches;
};

TEST(LogChannel, MatchesWholeDottedPrefixes)
{
    const ChannelCase cases[] = {
        {"a.b", "a.b", true},       {"a.b", "a.b.c", true},  {"a.b", "a.bc", false},
        {"a.b", "a", false},        {"a.b", "A.b", false},   {"kova.system", "kova.systems", false},
        {"", "", true},             {"", "a", false},        {"a", "a.", true},
    };
    for (const ChannelCase& c : cases) {
        EXPECT_EQ(util::channelMatches(c.channel, c.pattern), c.matches)
            << c.pattern << " / " << c.channel;
    }
}

struct FilterCase
{
    const char* name;
    int managerLevel;
    std::vector<std::string> managerIgnore, managerForce;
    int appenderLevel;
    std::vector<std::string> appenderIgnore, appenderForce;
    const char* channel;
    int level;
    bool delivered;
};

TEST(LogManager, FilterAndForceRules)
{
    const FilterCase cases[] = {
        {"plain line", 0, {}, {}, 0, {}, {}, "a.b", 0, true},
        {"below manager level", 2, {}, {}, 0, {}, {}, "a.b", 1, false},
        {"manager ignores parent", 0, {"a"}, {}, 0, {}, {}, "a.b", 3, false},
        {"ignore is not a bare prefix", 0, {"a"}, {}, 0, {}, {}, "ab", 3, true},
        {"manager force passes manager level", 3, {}, {"a"}, 0, {}, {}, "a.b", 1, true},
        {"manager force passes manager ignore", 0, {"a"}, {"a.b"}, 0, {}, {}, "a.b", 1, true},
        {"manager force does not pass appender level", 0, {}, {"a"}, 2, {}, {}, "a.b", 1, false},
        {"below appender level", 0, {}, {}, 2, {}, {}, "a", 1, false},
        {"appender ignores", 0, {}, {}, 0, {"a.b"}, {}, "a.b.c", 4, false},
        {"appender force passes everything", 4, {"a"}, {}, 4, {"a"}, {"a.b"}, "a.b.c", 0, true},
        {"appender force of another channel", 4, {}, {}, 4, {}, {"a.b"}, "a.c", 0, false},
    };
    for (const FilterCase& c : cases) {
        util::LogManager manager;
        util::LogConfig config;
        config.minLevel = c.managerLevel;
        config.ignore = c.managerIgnore;
        config.force = c.managerForce;
        manager.configure(config);
        manager.clearAppenders();
        auto recorder = boost::make_shared<RecordingLogAppender>(c.appenderLevel);
        recorder->ignoreList() = c.appenderIgnore;
        recorder->forceList() = c.appenderForce;
        manager.addAppender(recorder);

        manager.dispatch(c.channel, c.level, "line");
        EXPECT_EQ(recorder->lines().size(), c.delivered ? 1u : 0u) << c.name;
        EXPECT_TRUE(!c.delivered || !manager.dropsLevel(c.level)) << c.name;
    }
}

TEST(LogManager, WithoutAppendersFiltersEverythingButForcedChannels)
{
    util::LogManager manager;
    for (int level : {-1, 0, 4, 7})
        EXPECT_TRUE(manager.isFiltered("any", level));
    EXPECT_TRUE(manager.dropsLevel(4));
    EXPECT_FALSE(manager.isForced("any"));

    util::LogConfig config;
    config.force = {"forced"};
    manager.configure(config);
    manager.clearAppenders();
    EXPECT_TRUE(manager.isForced("forced.channel"));
    EXPECT_FALSE(manager.dropsLevel(0));
    manager.dispatch("forced.channel", 0, "to nobody");
}

TEST(LogManager, EachAppenderAppliesItsOwnFilterInOrder)
{
    util::LogManager manager;
    auto quiet = boost::make_shared<RecordingLogAppender>(3);
    auto chatty = boost::make_shared<RecordingLogAppender>(0);
    manager.addAppender(quiet);
    manager.addAppender(chatty);
    EXPECT_FALSE(manager.isFiltered("c", 1));
    manager.dispatch("c", 1, "info");
    manager.dispatch("c", 3, "error");
    EXPECT_EQ(quiet->messages(), std::vector<std::string>({"error"}));
    EXPECT_EQ(chatty->messages(), std::vector<std::string>({"info", "error"}));

    manager.addAppender(chatty);
    manager.removeAppender(chatty);
    EXPECT_EQ(manager.appenders(), util::LogManager::AppenderList({quiet}));
}

TEST(LogManager, LoweringAnAppenderLevelLetsLinesThroughAtOnce)
{
    util::LogManager manager;
    auto recorder = boost::make_shared<RecordingLogAppender>(3);
    manager.addAppender(recorder);
    EXPECT_TRUE(manager.dropsLevel(1));
    recorder->setLevel(0);
    EXPECT_FALSE(manager.dropsLevel(1));
    manager.dispatch("c", 1, "now");
    EXPECT_EQ(recorder->messages(), std::vector<std::string>({"now"}));
}

// An appender that throws, or calls back into its manager while it writes.
class MisbehavingAppender : public util::LogAppender
{
public:
    MisbehavingAppender(util::LogManager& manager, bool throws)
        : LogAppender(0), manager_(manager), throws_(throws)
    {
    }
    void write(const std::string& channel, int level, const std::string&) override
    {
        if (throws_)
            throw std::runtime_error("broken");
        manager_.isFiltered(channel, level);
        manager_.clearAppenders();
    }

private:
    util::LogManager& manager_;
    bool throws_;
};

TEST(LogManager, AppendersRunOutsideTheLockAndFailuresStayContained)
{
    util::LogManager manager;
    auto recorder = boost::make_shared<RecordingLogAppender>();
    manager.addAppender(boost::make_shared<MisbehavingAppender>(manager, true));
    manager.addAppender(boost::make_shared<MisbehavingAppender>(manager, false));
    manager.addAppender(recorder);
    manager.dispatch("c", 2, "still delivered");
    EXPECT_EQ(recorder->messages(), std::vector<std::string>({"still delivered"}));
    EXPECT_TRUE(manager.appenders().empty());
}

TEST(LogManager, ConfigureBuildsConsoleThenFilesInOrder)
{
    kova_test::TemporaryDirectory dir;
    util::LogManager manager;
    manager.configure(util::LogConfig());
    auto appenders = manager.appenders();
    ASSERT_EQ(appenders.size(), 1u);
    auto console = boost::dynamic_pointer_cast<util::ConsoleLogAppender>(appenders.front());
    ASSERT_TRUE(console);
    EXPECT_EQ(console->getLevel(), 0);
    EXPECT_TRUE(console->ignoreList().empty());
    EXPECT_TRUE(console->forceList().empty());

    util::LogConfig config;
    config.consoleLevel = 3;
    config.consoleIgnore = {"x"};
    util::FileLogAppenderConfig file;
    file.level = 1;
    file.force = {"f"};
    file.path = dir.file("one.log");
    config.files = {file, file};
    config.files[1].path = dir.file("two.log");
    manager.configure(config);
    appenders = manager.appenders();
    ASSERT_EQ(appenders.size(), 3u);
    auto it = appenders.begin();
    EXPECT_EQ((*it)->getLevel(), 3);
    EXPECT_EQ((*it)->ignoreList(), std::vector<std::string>({"x"}));
    for (++it; it != appenders.end(); ++it) {
        auto fileAppender = boost::dynamic_pointer_cast<util::FileLogAppender>(*it);
        ASSERT_TRUE(fileAppender);
        EXPECT_TRUE(fileAppender->isOpen());
        EXPECT_EQ(fileAppender->getLevel(), 1);
        EXPECT_EQ(fileAppender->forceList(), std::vector<std::string>({"f"}));
    }
}

TEST(LogManager, ConfiguringTheDefaultWithABadFileDoesNotDeadlock)
{
    auto manager = util::LogManager::getDefault();
    auto recorder = boost::make_shared<RecordingLogAppender>();
    manager->addAppender(recorder);
    util::LogConfig config;
    config.consoleLevel = 5;
    util::FileLogAppenderConfig file;
    file.path = "/nonexistent-folder/x.log";
    config.files = {file};
    manager->configure(config);

    EXPECT_EQ(recorder->lines(),
              std::vector<kova_test::LoggedLine>({{"kova.system.util.log", 2,
                                                   "Failed to open log file "
                                                   "/nonexistent-folder/x.log for append"}}));
    EXPECT_EQ(manager->appenders().size(), 2u);
    manager->configure(util::LogConfig());
    manager->clearAppenders();
}

TEST(LogManager, DefaultIsFixedByFirstUse)
{
    auto first = util::LogManager::getDefault();
    ASSERT_TRUE(first);
    util::LogManager::setDefault(boost::make_shared<util::LogManager>());
    EXPECT_EQ(util::LogManager::getDefault(), first);
}

} // namespace
