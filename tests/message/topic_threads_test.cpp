/*
 * Checks the timed reads of a topic and its behaviour under concurrent use. The first tests
 * measure that an empty read waits out its time and that a waiting read gets a message published
 * by another thread. The stress test runs publishers, readers and short-lived subscriptions on one
 * topic, coordinated by atomic counters, and looks at order, progress and what remains after all
 * threads have ended.
 */
#include <kova/message/topic.h>

#include <boost/chrono.hpp>
#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace {

using namespace kova::message;
typedef boost::chrono::steady_clock Clock;

SubscriptionOptions options(SubscriptionQos qos, int timeoutInSeconds)
{
    SubscriptionOptions result;
    result.qos = qos;
    result.timeoutInSeconds = timeoutInSeconds;
    return result;
}

Message<int> messageOf(int payload)
{
    Message<int> message;
    message.payload = payload;
    return message;
}

TEST(TopicTimedReadTest, ReadOnAnEmptyTopicWaitsTheWholeTimeout)
{
    const auto topic = boost::make_shared<Topic<int>>("t");
    Subscription<int> reader = topic->subscribe(options(at_least_once, 60));
    Message<int> message;
    std::vector<Message<int>> all;

    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(reader.readOne(message, 100));
    // Only a lower bound is checked, since a busy machine may wake the reader later than asked.
    EXPECT_GE(Clock::now() - start, boost::chrono::milliseconds(100));

    const Clock::time_point second = Clock::now();
    reader.readAll(all, 50);
    EXPECT_TRUE(all.empty());
    EXPECT_GE(Clock::now() - second, boost::chrono::milliseconds(50));
}

TEST(TopicTimedReadTest, WaitingReadReturnsAMessagePublishedMeanwhile)
{
    const auto topic = boost::make_shared<Topic<int>>("t");
    for (SubscriptionQos qos : {at_most_once, at_least_once}) {
        Subscription<int> one = topic->subscribe(options(qos, 60));
        Subscription<int> all = topic->subscribe(options(qos, 60));
        // Both subscriptions exist before the publisher starts, since a message published without
        // subscribers is not stored. They end with each pass, so the second pass starts on an
        // empty queue.
        std::thread publisher([&] { topic->publish(messageOf(7)); });

        Message<int> message;
        // The minute is a ceiling for slow machines; the read returns as soon as the message is
        // there.
        EXPECT_TRUE(one.readOne(message, 60000));
        EXPECT_EQ(7, message.payload);
        std::vector<Message<int>> messages;
        all.readAll(messages, 60000);
        ASSERT_EQ(1u, messages.size());
        EXPECT_EQ(7, messages[0].payload);
        publisher.join();
    }
}

// Publishers, readers that wait while their subscriptions expire, and subscriptions that
// come and go, all on one topic. Each publisher's messages must reach a reader in order.
TEST(TopicStressTest, PublishReadAndExpireFromManyThreads)
{
    const auto topic = boost::make_shared<Topic<int>>("stress");
    const int publishers = 3;
    const int perPublisher = 3000;
    std::atomic<int> publishersLeft(publishers);
    // Counts down readers 2 and 3, the ones with a 60 second time-out.
    std::atomic<int> lastingReadersToSubscribe(2);
    std::atomic<long> received(0);
    std::atomic<bool> outOfOrder(false);
    // Publishing starts once the readers that do not expire are subscribed, and does not
    // end before one message was read, so that every thread takes part however they are
    // scheduled. Bounded, so that a fault fails the checks below instead of hanging.
    auto waitUntil = [](const std::function<bool()>& condition) {
        const Clock::time_point deadline = Clock::now() + boost::chrono::seconds(10);
        while (!condition() && Clock::now() < deadline)
            std::this_thread::yield();
    };

    auto reader = [&](int index) {
        // Index 0 reads the newest with `readAll` and expires, 1 reads every message with
        // `readOne` and expires, 2 reads the newest with `readOne` and lasts, 3 reads every
        // message with `readAll` and lasts.
        const SubscriptionQos qos = index % 2 ? at_least_once : at_most_once;
        const int timeout = index < 2 ? 0 : 60; // the first two expire while they wait
        bool first = true;
        while (publishersLeft > 0) {
            Subscription<int> subscription = topic->subscribe(options(qos, timeout));
            // `first` keeps a reader that subscribes again from counting down twice, which could
            // carry the counter past the 0 the publishers wait for.
            if (first && timeout > 0)
                --lastingReadersToSubscribe;
            first = false;
            // Begins empty with each subscription, so order is judged within one subscription and
            // not across an expiry.
            std::map<int, int> lastSeen;
            std::vector<Message<int>> batch;
            // Ends when the subscription expires, and the outer loop then subscribes afresh; once
            // the publishers are done both loops end.
            while (subscription.isActive() && publishersLeft > 0) {
                Message<int> message;
                if (index % 3 == 0) {
                    subscription.readAll(batch, 2);
                } else {
                    // `readAll` replaces the batch, but this branch has to clear it itself, or an
                    // old message would be seen again and count as out of order.
                    batch.clear();
                    if (subscription.readOne(message, 2))
                        batch.push_back(message);
                }
                for (const Message<int>& m : batch) {
                    // Undoes the publisher's numbering: payload 6005 is number 5 of publisher 2.
                    const int source = m.payload / perPublisher;
                    const int sequence = m.payload % perPublisher;
                    auto seen = lastSeen.find(source);
                    // Gaps are allowed, because a newest-only reader skips messages; a repeated or
                    // lower number is not.
                    if (seen != lastSeen.end() && seen->second >= sequence)
                        outOfOrder = true;
                    lastSeen[source] = sequence;
                    ++received;
                }
            }
        }
    };
    auto publisher = [&](int index) {
        waitUntil([&] { return lastingReadersToSubscribe == 0; });
        for (int i = 0; i < perPublisher; ++i)
            topic->publish(messageOf(index * perPublisher + i));
        // Readers stop when `publishersLeft` reaches 0, so a publisher stays counted until a
        // message has been received.
        waitUntil([&] { return received > 0; });
        --publishersLeft;
    };
    auto churn = [&] {
        while (publishersLeft > 0) {
            Subscription<int> passing = topic->subscribe(options(at_least_once, 0));
            // Moving a subscription and destroying both ends at once exercises attaching and
            // detaching while others publish and read.
            Subscription<int> moved(std::move(passing));
            topic->hasSubscribers();
        }
    };

    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(reader, i);
    threads.emplace_back(churn);
    for (int i = 0; i < publishers; ++i)
        threads.emplace_back(publisher, i);
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_FALSE(outOfOrder);
    EXPECT_GT(received.load(), 0);
    // The subscriptions were local to the joined threads, so none is left and the queue must be
    // empty.
    EXPECT_FALSE(topic->hasSubscribers());
    EXPECT_EQ(0u, topic->messageCount());
}

} // namespace
