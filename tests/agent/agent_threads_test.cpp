#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/robot_platforms/tessaro_agent_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "support/fake_agent.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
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

// Counts finished calls; the main thread waits for a number of them.
class Progress
{
public:
    void add()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++done_;
        changed_.notify_all();
    }
    bool waitFor(int count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [&]() { return done_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int done_ = 0;
};

TEST(AgentThreads, EveryClientCompletionRunsOnceAcrossADisconnect)
{
    kova_test::FakeAgent agent;
    serveSlowly(agent);
    const auto client = boost::make_shared<TessaroHttpsClient>();
    client->connect("127.0.0.1", agent.port());

    std::vector<std::atomic<int>> calls(kThreads * kCallsPerThread);
    for (std::atomic<int>& count : calls)
        count = 0;
    Progress progress;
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

    std::atomic<int> answered(0);
    std::atomic<int> failed(0);
    std::atomic<int> other(0);
    Progress progress;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t]() {
            for (int i = 0; i < kCallsPerThread; ++i) {
                try {
                    if (t % 2 == 0)
                        answered += platform.getBatteryPercentage() == 3;
                    else
                        answered += platform.getLocalizationQuality() == 3;
                } catch (const kova::robot_platforms::ConnectionFailException&) {
                    ++failed;
                } catch (...) {
                    ++other;
                }
                progress.add();
            }
        });
    }
    ASSERT_TRUE(progress.waitFor(kThreads * 4));
    platform.disconnect();
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(0, other.load());
    EXPECT_EQ(kThreads * kCallsPerThread, answered + failed);
    EXPECT_GE(answered.load(), kThreads * 4);
}

} // namespace
