#include <kova/system/util/diagnosis_manager.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using kova::message::TopicManager;
using kova::system::util::DiagnosisManager;

// Clients subscribing, reading and unsubscribing while a publisher feeds the topic.
TEST(DiagnosisManagerThreadsTest, ClientsAndPublisherRunSideBySide)
{
    const std::string topicName = "threads/topic";
    DiagnosisManager manager;
    manager.registerSubscriptionFactory<int>(topicName);
    const auto topic = TopicManager::get("diagnosis")->getTopic<int>(topicName);
    std::atomic<int> clientsLeft(3);
    std::atomic<int> failures(0);

    auto client = [&](int index) {
        Json::Value subscribe;
        subscribe["topic"] = topicName;
        subscribe["options"]["qos"] = index % 2 ? "at_least_once" : "at_most_once";
        subscribe["options"]["timeoutInSeconds"] = index; // client 0 expires between reads
        for (int round = 0; round < 100; ++round) {
            const Json::Value subscribed = manager.invoke("topic/subscribe", subscribe);
            if (subscribed["result"] != "success") {
                ++failures;
                continue;
            }
            Json::Value read;
            read["subscriptionId"] = subscribed["response"]["subscriptionId"];
            read["readMultipleMessages"] = round % 2 == 0;
            read["timeoutInMs"] = 1;
            if (!manager.invoke("subscription/read", read)["response"].isArray() && index != 0)
                ++failures;
            manager.invoke("subscription/unsubscribe", read);
        }
        --clientsLeft;
    };

    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back(client, i);
    threads.emplace_back([&] {
        kova::message::Message<int> message;
        for (int i = 0; i < 5000 && clientsLeft > 0; ++i) {
            message.payload = i;
            topic->publish(message);
        }
    });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, failures.load());
}

} // namespace
