// What a caller of the agent platform meets when a transfer fails or a body cannot be read.
#include <kova/robot_platforms/tessaro_agent_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "support/fake_agent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using kova::robot_platforms::ConnectionFailException;
using kova::robot_platforms::TessaroAgentPlatform;
using kova_test::AgentReply;
using kova_test::FakeAgent;

const char kBattery[] = "/tessaro/systemresource/batterypercentage";

class AgentFailures : public ::testing::Test
{
protected:
    AgentFailures() : platform(TessaroAgentPlatform::connect("127.0.0.1", agent.port())) {}
    ~AgentFailures() override { platform.disconnect(); }

    FakeAgent agent;
    TessaroAgentPlatform platform;
};

// A transfer cut off or refused is a connection failure; the next call tries again on a
// new connection.
TEST_F(AgentFailures, ACutTransferIsAConnectionFailureAndTheNextCallTriesAgain)
{
    const struct
    {
        const char* name;
        AgentReply reply;
    } rows[] = {
        {"closed mid-body", AgentReply::ok("80").closeMidBody()},
        {"closed after the header", AgentReply::ok("80").closeAfterHeader()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        agent.answer(kBattery, row.reply);
        agent.answer(kBattery, AgentReply::ok("80"));
        try {
            platform.getBatteryPercentage();
            ADD_FAILURE() << "no exception";
        } catch (const ConnectionFailException& e) {
            EXPECT_EQ("connection fail", e.message());
        }
        const std::size_t connections = agent.connectionCount();
        EXPECT_EQ(80, platform.getBatteryPercentage());
        EXPECT_EQ(connections + 1, agent.connectionCount());
    }
}

// A body the operation cannot read: "Invalid argument" for a value of the wrong kind or a
// map that is not one, ParseInvalidException for a body that is not JSON.
TEST_F(AgentFailures, ABodyThatCannotBeReadFailsThatCallOnly)
{
    namespace lp = kova::features::location_provider;
    const auto battery = [this] { platform.getBatteryPercentage(); };
    const auto map = [this] { platform.getMap(lp::MapTypeBitmapMap, kova::core::Rectangle(0, 0, 1, 1), lp::MapKindExploreMap); };
    const struct
    {
        const char* name;
        std::function<void()> call;
        const char* target;
        const char* body;
        const char* message; // of a ConnectionFailException; null: ParseInvalidException
    } rows[] = {
        {"battery as a word", battery, kBattery, R"("abc")", "Invalid argument"},
        {"battery past int", battery, kBattery, "1e12", "Invalid argument"},
        {"battery not JSON", battery, kBattery, "text", nullptr},
        {"map of other bytes", map, "/tessaro/locationprovider/map", "not a map", "Invalid argument"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        agent.answer(row.target, AgentReply::ok(row.body));
        if (row.message == nullptr) {
            EXPECT_THROW(row.call(), kova::robot_platforms::ParseInvalidException);
        } else {
            try {
                row.call();
                ADD_FAILURE() << "no exception";
            } catch (const ConnectionFailException& e) {
                EXPECT_EQ(row.message, e.message());
            }
        }
        agent.answer(kBattery, AgentReply::ok("80"));
        EXPECT_EQ(80, platform.getBatteryPercentage());
    }
}

// libcurl's trace of each request goes to standard error, with or without log appenders.
TEST_F(AgentFailures, LibcurlTracesEveryRequestToStandardError)
{
    agent.answer(kBattery, AgentReply::ok("80"));
    testing::internal::CaptureStderr();
    const int battery = platform.getBatteryPercentage();
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(80, battery);
    EXPECT_NE(std::string::npos, trace.find(std::string("> GET ") + kBattery + " HTTP/1.1")) << trace;
}

} // namespace
