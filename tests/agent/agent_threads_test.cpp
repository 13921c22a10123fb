/*
 * Makes calls from several threads while the main thread disconnects, and checks that none is
 * lost, answered twice or left hanging. The first test works on the client and follows every
 * completion through a shared phase variable that the main thread moves from Before to During to
 * After around the disconnect. The second does the same through the blocking platform calls and
 * leaves the counting to a shared helper. Both need the slow replies, which keep requests in
 * flight when the disconnect begins.
 */
#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/robot_platforms/tessaro_agent_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "support/calls_across_disconnect.h"
#include "support/fake_agent.h"
#include "support/progress.h"

#include <boost/asio/error.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using kova::robot_platforms::TessaroAgentPlatform;
using kova::robot_platforms::detail::TessaroHttpsClient;
using kova_test::AgentReply;

const int kThreads = 6;
const int kCallsPerThread = 40;
const int kCallsAfter = 5; // per thread, made once the disconnect has returned

// Replies after a short delay, so that requests are still in flight at the disconnect.
void serveSlowly(kova_test::FakeAgent& agent)
{
    agent.respond([](const kova_test::AgentRequest&) { return AgentReply::ok("3").delayed(std::chrono::milliseconds(2)); });
}

// Each thread makes kCallsPerThread calls, then kCallsAfter more once the disconnect has
// returned: every completion runs once; one that ran before the disconnect began has the
// answer, a call made after it is aborted.
TEST(AgentThreads, EveryClientCompletionRunsOnceAcrossADisconnect)
{
    kova_test::FakeAgent agent;
    serveSlowly(agent);
    enum Phase { Before, During, After };
    // The atomic count lets a second, faulty run of a completion be detected. The other fields are
    // written once, by the calling thread or the first completion, and read after the main thread
    // has waited for them.
    struct Call
    {
        std::atomic<int> count{0};
        Phase made = Before;
        Phase ended = Before; // when the first completion ran
        boost::system::error_code code;
        int value = 0;
    };
    const int perThread = kCallsPerThread + kCallsAfter;
    // Sized once, because the completions keep references to the elements and the atomic makes
    // Call impossible to move.
    std::vector<Call> calls(kThreads * perThread);
    std::atomic<int> phase(Before);
    kova_test::Progress progress;
    // After what its completions use: destroying it completes what is still pending.
    const auto client = boost::make_shared<TessaroHttpsClient>();
    client->connect("127.0.0.1", agent.port());
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t]() {
            for (int i = 0; i < perThread; ++i) {
                if (i == kCallsPerThread)
                    while (phase != After)
                        std::this_thread::yield();
                // Each thread owns a block of 45 slots: thread 2, call 3 uses slot 93.
                Call& call = calls[t * perThread + i];
                // Stored before the call, since the completion may run inside it.
                call.made = static_cast<Phase>(phase.load());
                auto completion = [&call, &phase, &progress](const boost::system::error_code& code, int value) {
                    // Later runs still raise the count but leave the first result alone.
                    if (call.count++ == 0) {
                        call.ended = static_cast<Phase>(phase.load());
                        call.code = code;
                        call.value = value;
                    }
                    progress.add();
                };
                client->getBatteryPercentage(completion);
            }
        });
    }
    // Waits for 24 completions, so the disconnect has answered calls behind it.
    const bool started = progress.waitFor(kThreads * 4);
    // Set before the disconnect, so a completion that still reads Before surely ran before the
    // disconnect began.
    phase = During;
    client->disconnect();
    phase = After;
    // Joined before the assertions: leaving the test with joinable threads would end the process.
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_TRUE(started);
    // All 6 * 45 = 270 completions must arrive, aborted ones included.
    ASSERT_TRUE(progress.waitFor(static_cast<int>(calls.size())));

    int answeredBefore = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        ASSERT_EQ(1, call.count.load()) << "call " << i;
        // Calls overlapping the disconnect may be answered or aborted, so for those just the
        // single completion is checked.
        if (call.ended == Before) {
            EXPECT_FALSE(call.code) << "call " << i << ": " << call.code.message();
            EXPECT_EQ(3, call.value) << "call " << i;
            ++answeredBefore;
        } else if (call.made == After) {
            EXPECT_EQ(boost::asio::error::operation_aborted, call.code) << "call " << i;
        }
    }
    // Holds because each completion records its phase before it adds to progress.
    EXPECT_GE(answeredBefore, kThreads * 4);
}

TEST(AgentThreads, PlatformCallsReturnOrFailOnceAcrossADisconnect)
{
    kova_test::FakeAgent agent;
    serveSlowly(agent);
    const TessaroAgentPlatform platform = TessaroAgentPlatform::connect("127.0.0.1", agent.port());

    const kova_test::CallTally tally = kova_test::callAcrossDisconnect(
        kThreads, kCallsAfter,
        [&](int thread) {
            // Even and odd threads use different reads, and the agent answers 3 to both.
            return (thread % 2 == 0 ? platform.getBatteryPercentage() : platform.getLocalizationQuality()) == 3;
        },
        [&]() { platform.disconnect(); });

    ASSERT_TRUE(tally.started);
    EXPECT_EQ(0, tally.wrong);
    EXPECT_GE(tally.answeredBefore, kThreads * 4);
    // The 6 * 5 = 30 late calls must all fail instead of blocking.
    EXPECT_EQ(kThreads * kCallsAfter, tally.failedAfter);
}

} // namespace
