#include <kova/system/util/reply_pace.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using kova::system::util::ReplyPace;
using boost::chrono::microseconds;
typedef ReplyPace::Clock Clock;

const microseconds kWindow(100);

// The pace after replies that took these times, one write and one read each.
struct Case
{
    const char* name;
    std::vector<int> replyUs;
    bool quick;
};

TEST(ReplyPace, QuickWhileTheRecentRepliesCameWithinTheWindow)
{
    const Case cases[] = {
        {"no reply yet", {}, true},
        {"quick replies", {20, 30, 25}, true},
        {"slow replies", {1000, 1200}, false},
        {"the first reply slow", {1000}, false},
        {"one slow among quick ones", {20, 1000}, true},
        {"two slow after quick ones", {20, 1000, 1000}, false},
        {"quick again after slow ones", {1000, 1000, 30}, true},
        {"at the window", {100, 100}, true},
        {"just past it", {101, 101}, false},
    };
    for (const Case& c : cases) {
        ReplyPace pace;
        Clock::time_point at = Clock::now();
        for (int us : c.replyUs) {
            pace.wrote(at);
            at += microseconds(us);
            pace.read(at);
            at += microseconds(5);
        }
        EXPECT_EQ(c.quick, pace.within(kWindow)) << c.name;
    }
}

// A sample runs from the first write after the last read: later writes do not restart it,
// and a read with no write before it is no sample.
TEST(ReplyPace, SampleRunsFromTheFirstUnansweredWrite)
{
    ReplyPace pace;
    const Clock::time_point start = Clock::now();
    pace.wrote(start);
    pace.wrote(start + microseconds(900));
    pace.read(start + microseconds(1000));
    EXPECT_FALSE(pace.within(kWindow));
    pace.wrote(start + microseconds(2000));
    pace.read(start + microseconds(2020));
    EXPECT_TRUE(pace.within(kWindow));
    pace.read(start + microseconds(5000));
    pace.read(start + microseconds(9000));
    EXPECT_TRUE(pace.within(kWindow));
}

} // namespace
