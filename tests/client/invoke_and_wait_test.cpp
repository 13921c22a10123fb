#include <kova/system/util/invoke_and_wait.h>

#include <kova/robot_platforms/detail/tessaro_error_handler.h>

#include <kova/robot_platforms/tessaro/tessaro_error_category.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include <boost/chrono.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/thread.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace tessaro = kova::robot_platforms::tessaro;
using kova::robot_platforms::AlreadyConnectedException;
using kova::robot_platforms::ConnectionTimeOutException;
using kova::robot_platforms::UnsupportedCommandException;
using kova::system::util::CompletionOf;
using kova::system::util::invokeAndWait;
namespace detail = kova::system::util::detail;

const boost::system::error_code ok;

TEST(InvokeAndWaitTest, CompletionInsideTheCallEndsTheWaitAtOnce)
{
    EXPECT_EQ(42, invokeAndWait<int>(100000, [](CompletionOf<int> done) { done(ok, 42); }));
    EXPECT_THROW(invokeAndWait<int>(100000, [](CompletionOf<int> done) {
                     done(tessaro::unsupported_command, 42);
                 }),
                 UnsupportedCommandException);
}

TEST(InvokeAndWaitTest, FirstOutcomeWins)
{
    const std::string result = invokeAndWait<std::string>(0, [](CompletionOf<std::string> done) {
        CompletionOf<std::string> copy = done;
        done(ok, "first");
        copy(tessaro::connection_lost, "second");
    });
    EXPECT_EQ("first", result);
}

TEST(InvokeAndWaitTest, NoCompletionTimesOutAfterTheFullWait)
{
    const boost::chrono::steady_clock::time_point start = boost::chrono::steady_clock::now();
    try {
        invokeAndWait<int>(50, [](CompletionOf<int>) {});
        FAIL();
    } catch (const ConnectionTimeOutException& e) {
        EXPECT_EQ("connection timeout", e.message());
    }
    EXPECT_GE(boost::chrono::steady_clock::now() - start, boost::chrono::milliseconds(50));

    EXPECT_THROW(invokeAndWait<int>(0, [](CompletionOf<int>) {}), ConnectionTimeOutException);
    EXPECT_THROW(invokeAndWait<int>(-5, [](CompletionOf<int>) {}), ConnectionTimeOutException);
}

// The completion refers to the synchronizer weakly: once the waiter has given up, a late
// outcome is dropped and nothing of it is kept.
TEST(InvokeAndWaitTest, LateOutcomeAfterTheTimeOutIsDropped)
{
    typedef boost::shared_ptr<int> Shared;
    CompletionOf<Shared> kept;
    EXPECT_THROW(invokeAndWait<Shared>(0, [&](CompletionOf<Shared> done) { kept = done; }),
                 ConnectionTimeOutException);
    const Shared late = boost::make_shared<int>(1);
    kept(ok, late);
    EXPECT_EQ(1, late.use_count());
    EXPECT_EQ(2, *invokeAndWait<Shared>(1000, [](CompletionOf<Shared> done) { done(ok, boost::make_shared<int>(2)); }));
}

TEST(InvokeAndWaitTest, CompletionFromAnotherThreadWakesTheWaiter)
{
    boost::thread worker;
    const double value = invokeAndWait<double>(60000, [&](CompletionOf<double> done) {
        worker = boost::thread([done] { done(ok, 2.5); });
    });
    worker.join();
    EXPECT_EQ(2.5, value);
}

TEST(InvokeAndWaitTest, ExceptionOfTheOperationPassesUnchanged)
{
    EXPECT_THROW(invokeAndWait<int>(60000, [](CompletionOf<int>) { throw std::invalid_argument("x"); }),
                 std::invalid_argument);
}

TEST(InvokeAndWaitTest, ResultLessForm)
{
    EXPECT_NO_THROW(invokeAndWait<void>(0, [](CompletionOf<void> done) { done(ok); }));
    EXPECT_THROW(invokeAndWait<void>(0, [](CompletionOf<void> done) { done(tessaro::already_connected); }),
                 AlreadyConnectedException);
    EXPECT_THROW(invokeAndWait<void>(0, [](CompletionOf<void>) {}), ConnectionTimeOutException);
}

// Only waiters spinning now are counted against the cap: two callers asleep in long waits
// leave spinning on for a third.
TEST(InvokeAndWaitTest, SleepingWaitersLeaveSpinningOnForAnother)
{
    typedef kova::system::util::AsyncSynchronizer<int, kova::robot_platforms::detail::TessaroErrorHandler> Sync;
    detail::SpinCounts& spins = detail::spinCounts();
    const unsigned long before = spins.begun.load();
    std::vector<boost::shared_ptr<Sync>> longCalls{boost::make_shared<Sync>(), boost::make_shared<Sync>()};
    std::vector<boost::thread> callers;
    for (const boost::shared_ptr<Sync>& call : longCalls)
        callers.emplace_back([call] {
            kova::system::util::noteSentPace(kova::system::util::ReplyPace()); // a quick link
            EXPECT_EQ(7, call->wait(600000));
        });
    // Both have spun and gone to sleep (bounded, in case they stay counted).
    typedef boost::chrono::steady_clock Clock;
    const Clock::time_point giveUp = Clock::now() + boost::chrono::seconds(10);
    while ((spins.begun.load() < before + 2 || spins.now.load() != 0) && Clock::now() < giveUp)
        boost::this_thread::yield();
    EXPECT_EQ(before + 2, spins.begun.load());
    EXPECT_EQ(0, spins.now.load());

    EXPECT_THROW(invokeAndWait<int>(1,
                                    [](CompletionOf<int>) {
                                        kova::system::util::noteSentPace(kova::system::util::ReplyPace());
                                    }),
                 ConnectionTimeOutException);
    EXPECT_EQ(before + 3, spins.begun.load());

    for (const boost::shared_ptr<Sync>& call : longCalls)
        call->getCallback()(ok, 7);
    for (boost::thread& caller : callers)
        caller.join();
}

// A wait that follows no link's send (the agent's worker brings its outcome) sleeps at once.
TEST(InvokeAndWaitTest, AWaitWithNoLinkNotedDoesNotSpin)
{
    detail::SpinCounts& spins = detail::spinCounts();
    const unsigned long before = spins.begun.load();
    EXPECT_THROW(invokeAndWait<int>(1, [](CompletionOf<int>) {}), ConnectionTimeOutException);
    EXPECT_EQ(before, spins.begun.load());
}

} // namespace
