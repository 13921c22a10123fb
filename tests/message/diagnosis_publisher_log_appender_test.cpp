#include <kova/system/util/diagnosis_publisher_log_appender.h>

#include <kova/json/log_data_converters.h>
#include <kova/message/topic_manager.h>
#include <kova/system/util/diagnosis_manager.h>
#include <kova/system/util/log_manager.h>
#include <kova/system/util/logger.h>

#include "support/json_text.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace kova::system::util;
using kova::message::Message;
using kova::message::SubscriptionOptions;
using kova::message::TopicManager;
using diagnosis::LogData;
using kova_test::compactJson;
using kova_test::parseJson;

class DiagnosisPublisherLogAppenderTest : public ::testing::Test
{
protected:
    boost::shared_ptr<kova::message::Topic<LogData>> topic()
    {
        return TopicManager::get("diagnosis")->getTopic<LogData>(topicName);
    }

    const std::string topicName =
        std::string("publisher/") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(DiagnosisPublisherLogAppenderTest, NothingIsPublishedWithoutSubscribers)
{
    DiagnosisPublisherLogAppender appender(topicName, log_level::debug);
    appender.log("channel", log_level::info, "dropped");
    EXPECT_EQ(0u, topic()->messageCount());
    EXPECT_EQ(0u, topic()->lastMessageId());
}

TEST_F(DiagnosisPublisherLogAppenderTest, EveryAppenderOfATopicPublishesEachAcceptedLine)
{
    LogManager manager;
    manager.addAppender(boost::make_shared<DiagnosisPublisherLogAppender>(topicName, log_level::debug));
    manager.addAppender(boost::make_shared<DiagnosisPublisherLogAppender>(topicName, log_level::warn));
    SubscriptionOptions options;
    options.qos = kova::message::at_least_once;
    kova::message::Subscription<LogData> reader = topic()->subscribe(options);

    manager.dispatch("a.channel", log_level::info, "first");
    manager.dispatch("a.channel", log_level::error, "second");
    std::vector<Message<LogData>> messages;
    reader.readAll(messages, 0);

    ASSERT_EQ(3u, messages.size()) << "info once, error once per appender";
    EXPECT_EQ((LogData{"a.channel", log_level::info, "first"}), messages[0].payload);
    EXPECT_EQ((LogData{"a.channel", log_level::error, "second"}), messages[1].payload);
    EXPECT_EQ(messages[1].payload, messages[2].payload);
    for (std::size_t i = 1; i < messages.size(); ++i)
        EXPECT_LE(messages[i - 1].timestamp, messages[i].timestamp);
}

// Configured through the default log manager, read back through the diagnosis service.
TEST_F(DiagnosisPublisherLogAppenderTest, ConfiguredLinesAreReadThroughTheDiagnosisService)
{
    LogConfig config;
    config.consoleLevel = log_level::fatal + 1;
    DiagnosisPublisherLogAppenderConfig publisher;
    publisher.name = topicName;
    publisher.level = log_level::info;
    config.diagnosisPublishers.push_back(publisher);
    LogManager::getDefault()->configure(config);

    const boost::shared_ptr<DiagnosisManager> service = DiagnosisManager::getDefault();
    const Json::Value subscribed = service->invoke(
        "topic/subscribe",
        parseJson(R"({"topic":")" + topicName + R"(","options":{"qos":"exact_once","timeoutInSeconds":30}})"));
    ASSERT_EQ("success", subscribed["result"].asString()) << compactJson(subscribed);

    Logger logger("kova.test.publisher");
    logger.debug("below the appender's level");
    logger.warn("hello %d", 5);

    Json::Value read;
    read["subscriptionId"] = subscribed["response"]["subscriptionId"];
    read["readMultipleMessages"] = true;
    const Json::Value answer = service->invoke("subscription/read", read);
    LogManager::getDefault()->clearAppenders();
    // The service outlives the test: a subscription left behind would keep these lines for
    // the next run of this test in the same process.
    Json::Value unsubscribe;
    unsubscribe["subscriptionId"] = read["subscriptionId"];
    EXPECT_EQ("success", service->invoke("subscription/unsubscribe", unsubscribe)["result"].asString());

    ASSERT_EQ(1u, answer["response"].size()) << compactJson(answer);
    EXPECT_EQ(R"({"logLevel":2,"logMessage":"hello 5","logSource":"kova.test.publisher"})",
              compactJson(answer["response"][0]["payload"]));
    EXPECT_TRUE(answer["response"][0]["timestamp"].isUInt());
    EXPECT_EQ((LogData{"kova.test.publisher", log_level::warn, "hello 5"}),
              kova::json::fromJson<LogData>(answer["response"][0]["payload"]));
}

} // namespace
