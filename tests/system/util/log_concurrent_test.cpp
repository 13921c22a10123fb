#include <kova/system/util/file_log_appender.h>
#include <kova/system/util/log.h>
#include <kova/system/util/log_manager.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "support/recording_log_appender.h"
#include "support/temporary_directory.h"

namespace util = kova::system::util;

namespace {

TEST(LogConcurrent, EightThreadsLoseAndInterleaveNothing)
{
    constexpr int threadCount = 8;
    constexpr int linesPerThread = 2000;
    kova_test::TemporaryDirectory dir;
    const std::string path = dir.file("shared.log");
    auto manager = util::LogManager::getDefault();
    auto file = boost::make_shared<util::FileLogAppender>(path, 0);
    auto recorder = boost::make_shared<kova_test::RecordingLogAppender>(0);
    manager->addAppender(file);
    manager->addAppender(recorder);

    std::atomic<bool> done{false};
    std::thread churn([&] {
        auto extra = boost::make_shared<kova_test::RecordingLogAppender>(4);
        while (!done.load()) {
            manager->addAppender(extra);
            extra->setLevel(extra->getLevel() == 0 ? 4 : 0);
            manager->removeAppender(extra);
        }
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t] {
            util::Logger logger("t" + std::to_string(t));
            const std::string padding(100, static_cast<char>('a' + t));
            for (int i = 0; i < linesPerThread; ++i) {
                if (i % 2 == 0)
                    logger.info("line %d of thread %d %s", i, t, padding.c_str());
                else
                    util::info(("t" + std::to_string(t)).c_str(), "line %d of thread %d %s", i, t,
                               padding.c_str());
                logger.debug("%s", "filtered by nobody");
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    done.store(true);
    churn.join();
    manager->removeAppender(file);
    manager->removeAppender(recorder);

    EXPECT_EQ(recorder->lines().size(), static_cast<std::size_t>(2 * threadCount * linesPerThread));
    std::ifstream in(path);
    std::map<int, int> nextLine;
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        ++count;
        int thread = -1;
        int index = -1;
        if (std::sscanf(line.c_str(), "[t%d] [INFO] line %d", &thread, &index) != 2) {
            ASSERT_EQ(line.substr(0, 1) + line.substr(3), "[] [DBUG] filtered by nobody");
            continue;
        }
        ASSERT_TRUE(thread >= 0 && thread < threadCount) << line;
        EXPECT_EQ(index, nextLine[thread]++) << line;
        EXPECT_EQ(line, "[t" + std::to_string(thread) + "] [INFO] line " + std::to_string(index) +
                            " of thread " + std::to_string(thread) + " " +
                            std::string(100, static_cast<char>('a' + thread)));
    }
    EXPECT_EQ(count, 2 * threadCount * linesPerThread);
    for (int t = 0; t < threadCount; ++t)
        EXPECT_EQ(nextLine[t], linesPerThread);
}

} // namespace
