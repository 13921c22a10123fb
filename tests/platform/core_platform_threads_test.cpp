// Several threads call one core platform, one of its features and one action while the
// platform disconnects: every call that ended before the disconnect returned its answer,
// every call made after it failed with ConnectionFailException, those in between did one or
// the other, and nothing else escapes.
#include <kova/robot_platforms/tessaro_core_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "support/controller_records.h"
#include "support/fake_controller.h"
#include "support/calls_across_disconnect.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace {

using kova::robot_platforms::TessaroCorePlatform;
using kova_test::FakeReply;
using kova_test::FakeRequest;

const int kThreads = 6;
const int kCallsAfter = 5; // per thread, made once the disconnect has returned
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
    const kova_test::CallTally tally = kova_test::callAcrossDisconnect(
        kThreads, kCallsAfter, [&](int thread) { return calls[thread % calls.size()](); },
        [&]() { platform.disconnect(); });

    ASSERT_TRUE(tally.started);
    EXPECT_EQ(0, tally.wrong);
    EXPECT_GE(tally.answeredBefore, kThreads * 4);
    EXPECT_EQ(kThreads * kCallsAfter, tally.failedAfter);
}

} // namespace
