#include <kova/system/this_thread.h>
#include <kova/system/util/clock.h>

#include <pthread.h>

#include <thread>

#include <gtest/gtest.h>

#include "support/recording_log_appender.h"

namespace util = kova::system::util;

namespace {

struct NameCase
{
    std::string name;
    std::string systemName;
    bool warns;
};

TEST(ThisThread, SetNameTrimsLongNamesWithOneWarning)
{
    const NameCase cases[] = {
        {"TcpClient", "TcpClient", false},
        {"0123456789abcdef", "0123456789abcde", false},
        {"0123456789abcdefghij", "0123456789abcde", true},
    };
    for (const NameCase& c : cases) {
        kova_test::ScopedLogCapture capture;
        std::string systemName;
        std::thread([&] {
            kova::system::this_thread::setName(c.name);
            char buffer[64] = {};
            pthread_getname_np(pthread_self(), buffer, sizeof(buffer));
            systemName = buffer;
        }).join();
        EXPECT_EQ(systemName, c.systemName);
        const std::vector<std::string> expected = {
            "Setting thread name to " + c.name +
            ", but exceed the length limit (16 bytes), trimming"};
        EXPECT_EQ(capture.messages("kova.system.this_thread"),
                  c.warns ? expected : std::vector<std::string>());
    }
}

TEST(Clock, SteadyClockUnitsAgreeAndNeverDecrease)
{
    const std::int64_t us = util::steadyClockNowUs();
    const std::int64_t ms = util::steadyClockNowMs();
    const std::int64_t s = util::steadyClockNowS();
    const std::int64_t laterUs = util::steadyClockNowUs();
    EXPECT_LE(us / 1000, ms);
    EXPECT_LE(ms, laterUs / 1000);
    EXPECT_LE(us / 1000000, s);
    EXPECT_LE(s, laterUs / 1000000);
    EXPECT_LE(ms, util::steadyClockNowMs());
}

TEST(Clock, ThreadClockCountsThisThreadsWork)
{
    const std::int64_t start = util::threadClockNowUs();
    volatile std::uint64_t work = 0;
    while (util::threadClockNowUs() <= start)
        work = work + 1;
    EXPECT_LE(util::threadClockNowMs(), util::threadClockNowUs() / 1000 + 1);
    EXPECT_GE(util::threadClockNowS(), 0);
}

} // namespace
