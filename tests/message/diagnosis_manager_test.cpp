#include <kova/system/util/diagnosis_manager.h>

#include "support/json_text.h"

#include <boost/chrono.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

using kova::message::TopicManager;
using kova::system::util::DiagnosisManager;
using kova_test::compactJson;
using kova_test::parseJson;
typedef boost::chrono::steady_clock Clock;

const char* const notFound = R"({"error":{"code":"not_found","message":"Not Found"},"result":"error"})";
const char* const internalError =
    R"({"error":{"code":"server_internal_error","message":"Server Internal Error"},"result":"error"})";

std::string subscribeArgs(const std::string& topic, int timeoutInSeconds = 60)
{
    return R"({"topic":")" + topic + R"(","options":{"qos":"at_least_once","timeoutInSeconds":)" +
           std::to_string(timeoutInSeconds) + "}}";
}

void letClockTick()
{
    const auto start = Clock::now();
    while (Clock::now() == start) {
    }
}

class DiagnosisManagerTest : public ::testing::Test
{
protected:
    DiagnosisManagerTest() { manager.registerSubscriptionFactory<std::string>(topicName); }

    std::string invoke(const std::string& path, const std::string& args)
    {
        return compactJson(manager.invoke(path, parseJson(args)));
    }

    void publish(const std::string& text, std::int64_t timestamp)
    {
        kova::message::Message<std::string> message;
        message.timestamp = timestamp;
        message.payload = text;
        TopicManager::get("diagnosis")->getTopic<std::string>(topicName)->publish(message);
    }

    const std::string topicName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    DiagnosisManager manager;
};

TEST_F(DiagnosisManagerTest, RequestsAndAnswers)
{
    const struct
    {
        const char* path;
        std::string args;
        std::string answer;
    } cases[] = {
        {"no/such/path", "{}", notFound},
        {"topic/subscribe", subscribeArgs("unregistered"), notFound},
        {"topic/subscribe", subscribeArgs(topicName), R"({"response":{"subscriptionId":0},"result":"success"})"},
        {"topic/subscribe", subscribeArgs(topicName), R"({"response":{"subscriptionId":1},"result":"success"})"},
        {"topic/subscribe", R"({"topic":")" + topicName + R"(","options":{"timeoutInSeconds":5}})", internalError},
        {"topic/subscribe", R"({"topic":")" + topicName + R"(","options":{"qos":"AT_MOST_ONCE"}})", internalError},
        {"topic/subscribe", R"({"topic":")" + topicName + R"(","options":7})", internalError},
        {"topic/subscribe", "[1]", internalError},
        {"subscription/read", R"({"subscriptionId":0,"timeoutInMs":0})", R"({"response":[],"result":"success"})"},
        {"subscription/read", R"({"timeoutInMs":0})", R"({"response":[],"result":"success"})"},
        {"subscription/read", R"({"subscriptionId":7,"timeoutInMs":0})", notFound},
        {"subscription/read", R"({"subscriptionId":"0"})", internalError},
        {"subscription/unsubscribe", R"({"subscriptionId":1})", R"({"result":"success"})"},
        {"subscription/unsubscribe", R"({"subscriptionId":1})", notFound},
        {"subscription/read", R"({"subscriptionId":1,"timeoutInMs":0})", notFound},
        {"subscription/unsubscribe", "true", internalError},
        {"topic/subscribe", subscribeArgs(topicName), R"({"response":{"subscriptionId":2},"result":"success"})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.answer, invoke(c.path, c.args)) << c.path << " " << c.args;
}

TEST_F(DiagnosisManagerTest, ReadAnswersMessagesOneOrAllAtATime)
{
    ASSERT_EQ(R"({"response":{"subscriptionId":0},"result":"success"})",
              invoke("topic/subscribe", subscribeArgs(topicName)));
    publish("a", 1);
    publish("b", (std::int64_t(1) << 32) + 2);
    publish("c", 3);

    EXPECT_EQ(R"({"response":[{"payload":"a","timestamp":1}],"result":"success"})",
              invoke("subscription/read", R"({"subscriptionId":0,"readMultipleMessages":false})"));
    EXPECT_EQ(R"({"response":[{"payload":"b","timestamp":2},{"payload":"c","timestamp":3}],"result":"success"})",
              invoke("subscription/read", R"({"subscriptionId":0,"readMultipleMessages":true})"));
}

TEST_F(DiagnosisManagerTest, ReadWaitIsClampedToAHundredMilliseconds)
{
    ASSERT_EQ(R"({"response":{"subscriptionId":0},"result":"success"})",
              invoke("topic/subscribe", subscribeArgs(topicName)));
    const struct
    {
        const char* timeout;
        bool waits;
    } cases[] = {{"", true}, {R"(,"timeoutInMs":5000)", true}, {R"(,"timeoutInMs":"50")", true},
                 {R"(,"timeoutInMs":0.0)", true}, {R"(,"timeoutInMs":-5)", false}, {R"(,"timeoutInMs":0)", false}};
    for (const auto& c : cases) {
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(R"({"response":[],"result":"success"})",
                  invoke("subscription/read", std::string(R"({"subscriptionId":0)") + c.timeout + "}"));
        const Clock::duration waited = Clock::now() - start;
        if (c.waits) {
            EXPECT_GE(waited, boost::chrono::milliseconds(100)) << c.timeout;
            EXPECT_LT(waited, boost::chrono::milliseconds(2500)) << c.timeout;
        } else {
            EXPECT_LT(waited, boost::chrono::milliseconds(100)) << c.timeout;
        }
    }
}

TEST_F(DiagnosisManagerTest, DetachedAndExpiredSubscriptionsLeaveTheTable)
{
    const std::string second = subscribeArgs(topicName, 60);
    ASSERT_EQ(R"({"response":{"subscriptionId":0},"result":"success"})",
              invoke("topic/subscribe", subscribeArgs(topicName, 0)));
    ASSERT_EQ(R"({"response":{"subscriptionId":1},"result":"success"})", invoke("topic/subscribe", second));
    letClockTick();
    publish("detaches 0", 1);
    ASSERT_EQ(R"({"response":{"subscriptionId":2},"result":"success"})",
              invoke("topic/subscribe", subscribeArgs(topicName, 0)));
    EXPECT_EQ(notFound, invoke("subscription/read", R"({"subscriptionId":0,"timeoutInMs":0})"));

    letClockTick();
    ASSERT_EQ(R"({"response":{"subscriptionId":3},"result":"success"})", invoke("topic/subscribe", second));
    EXPECT_EQ(notFound, invoke("subscription/read", R"({"subscriptionId":2,"timeoutInMs":0})"))
        << "expired without a publish";
    EXPECT_EQ(R"({"response":[{"payload":"detaches 0","timestamp":1}],"result":"success"})",
              invoke("subscription/read", R"({"subscriptionId":1,"timeoutInMs":0})"));
}

TEST(DiagnosisManagerDefaultTest, DefaultManagerIsOneInstance)
{
    EXPECT_EQ(DiagnosisManager::getDefault(), DiagnosisManager::getDefault());
    EXPECT_TRUE(DiagnosisManager::getDefault() != nullptr);
}

TEST(DiagnosisManagerHandlerTest, HandlersAreReplacedRemovedAndShieldedFromExceptions)
{
    DiagnosisManager manager;
    manager.registerHandler("echo", [](const std::string& path, const Json::Value& args) {
        Json::Value answer = args;
        answer["path"] = path;
        return answer;
    });
    EXPECT_EQ(R"({"a":1,"path":"echo"})", compactJson(manager.invoke("echo", parseJson(R"({"a":1})"))));

    manager.registerHandler("echo", [](const std::string&, const Json::Value&) -> Json::Value { throw 5; });
    EXPECT_EQ(internalError, compactJson(manager.invoke("echo", Json::Value())));

    manager.unregisterHandler("echo");
    EXPECT_EQ(notFound, compactJson(manager.invoke("echo", Json::Value())));
    manager.unregisterHandler("topic/subscribe");
    EXPECT_EQ(notFound, compactJson(manager.invoke("topic/subscribe", parseJson(subscribeArgs("x")))));
}

} // namespace
