// Several threads call one core platform, one of its features and one action while the
// platform disconnects: every call returns its answer or fails with
// ConnectionFailException, once, and nothing else escapes.
#include <kova/robot_platforms/tessaro_core_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "support/controller_records.h"
#include "support/fake_controller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using kova::robot_platforms::TessaroCorePlatform;
using kova_test::FakeReply;
using kova_test::FakeRequest;

const int kThreads = 6;
const int kCallsPerThread = 40;
const int kQuality = 3;

// Answers after a short delay, so that requests are still in flight at the disconnect.
std::vector<FakeReply> answerSlowly(const FakeRequest& request)
{
    Json::Value result(kQuality);
    if (request.command == "moveby") {
        result = kova_test::actionRecord(7, "MoveAction", 1);
    } else if (request.command == "actionstatus") {
        result = Json::Value(Json::objectValue);
        result["code"] = static_cast<int>(kova::core::ActionStatusRunning);
    }
    return {FakeReply::result(result).delayed(std::chrono::milliseconds(2))};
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

TEST(CorePlatformThreads, PlatformFeatureAndActionCallsReturnOrFailOnceAcrossADisconnect)
{
    kova_test::FakeController fake;
    fake.respond(answerSlowly);
    const TessaroCorePlatform platform = TessaroCorePlatform::connect("127.0.0.1", fake.port(), 10000);
    const kova::features::LocationProvider location = platform.getLocationProvider();
    const kova::actions::MoveAction action = platform.moveBy(kova::core::Direction(0));

    // Each call is true when it got the fake's answer.
    const std::vector<std::function<bool()>> calls = {
        [&]() { return platform.getLocalizationQuality() == kQuality; },
        [&]() { return location.getLocalizationQuality() == kQuality; },
        [&]() { return action.getStatus() == kova::core::ActionStatusRunning; },
    };
    std::atomic<int> answered(0);
    std::atomic<int> failed(0);
    std::atomic<int> other(0);
    Progress progress;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t]() {
            const std::function<bool()>& call = calls[t % calls.size()];
            for (int i = 0; i < kCallsPerThread; ++i) {
                try {
                    answered += call();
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
