#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/robot_platforms/tessaro_agent_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "support/calls_across_disconnect.h"
#include "support/fake_agent.h"
#include "support/progress.h"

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

// Replies after a short delay, so that requests are still in flight at the disconnect.
void serveSlowly(kova_test::FakeAgent& agent)
{
    agent.respond([](const kova_test::AgentRequest&) { return AgentReply::ok("3").delayed(std::chrono::milliseconds(2)); });
}

TEST(AgentThreads, EveryClientCompletionRunsOnceAcrossADisconnect)
{
    kova_test::FakeAgent agent;
    serveSlowly(agent);
    const auto client = boost::make_shared<TessaroHttpsClient>();
    client->connect("127.0.0.1", agent.port());

    std::vector<std::atomic<int>> calls(kThreads * kCallsPerThread);
    for (std::atomic<int>& count : calls)
        count = 0;
    kova_test::Progress progress;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t]() {
            for (int i = 0; i < kCallsPerThread; ++i) {
                std::atomic<int>& count = calls[t * kCallsPerThread + i];
                client->getBatteryPercentage([&count, &progress](const boost::system::error_code&, int) {
                    ++count;
                    progress.add();
                });
            }
        });
    }
    ASSERT_TRUE(progress.waitFor(kThreads * 4));
    client->disconnect();
    for (std::thread& thread : threads)
        thread.join();

    // After disconnect and the last call, nothing is left pending.
    for (std::size_t i = 0; i < calls.size(); ++i)
        ASSERT_EQ(1, calls[i].load()) << "call " << i;
}

TEST(AgentThreads, PlatformCallsReturnOrFailOnceAcrossADisconnect)
{
    kova_test::FakeAgent agent;
    serveSlowly(agent);
    const TessaroAgentPlatform platform = TessaroAgentPlatform::connect("127.0.0.1", agent.port());

    const kova_test::CallTally tally = kova_test::callAcrossDisconnect(
        kThreads, kCallsPerThread,
        [&](int thread) {
            return (thread % 2 == 0 ? platform.getBatteryPercentage() : platform.getLocalizationQuality()) == 3;
        },
        [&]() { platform.disconnect(); });

    ASSERT_TRUE(tally.started);
    EXPECT_EQ(0, tally.other);
    EXPECT_EQ(kThreads * kCallsPerThread, tally.answered + tally.failed);
    EXPECT_GE(tally.answered, kThreads * 4);
}

} // namespace
