/*
 * Checks on a single thread what a topic keeps and what its subscriptions read. Subscriptions with
 * `at_least_once` or `exact_once` walk through the messages in order and hold back trimming, while
 * `at_most_once` ones jump to the newest. The queue's size after each step shows where the slowest
 * cursor stands. Later tests cover how subscriptions end: by destruction, by a move, by idling and
 * by the topic's own end.
 */
#include <kova/message/topic.h>

#include <boost/chrono.hpp>
#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace kova::message;

typedef Topic<int> IntTopic;

SubscriptionOptions options(SubscriptionQos qos, int timeoutInSeconds = 60)
{
    SubscriptionOptions result;
    result.qos = qos;
    result.timeoutInSeconds = timeoutInSeconds;
    return result;
}

void publish(IntTopic& topic, int payload)
{
    Message<int> message;
    // The timestamp differs from the payload, so a test can notice the two being mixed up.
    message.timestamp = payload * 10;
    message.payload = payload;
    topic.publish(message);
}

// Payloads of everything readOne returns without waiting.
std::vector<int> drain(Subscription<int>& subscription)
{
    std::vector<int> payloads;
    Message<int> message;
    // A time-out of 0 makes `readOne` return false at once when nothing is unread, which ends the
    // loop.
    while (subscription.readOne(message, 0))
        payloads.push_back(message.payload);
    return payloads;
}

// Returns once the steady clock has moved past the present, so that an idle time is
// strictly greater than zero seconds.
void letClockTick()
{
    const auto start = boost::chrono::steady_clock::now();
    while (boost::chrono::steady_clock::now() == start) {
    }
}

class TopicTest : public ::testing::Test
{
protected:
    // Shared ownership is required: `subscribe` throws `bad_weak_ptr` on a topic that no shared
    // pointer owns.
    boost::shared_ptr<IntTopic> topic = boost::make_shared<IntTopic>("test");
};

TEST_F(TopicTest, PublishingWithoutSubscribersStoresNothing)
{
    publish(*topic, 1);
    EXPECT_FALSE(topic->hasSubscribers());
    EXPECT_EQ(0u, topic->messageCount());
    // Without a subscriber the message does not even use up an id.
    EXPECT_EQ(0u, topic->lastMessageId());
}

TEST_F(TopicTest, EveryMessageReaderReadsInOrderAndKeepsItsCursorMessage)
{
    Subscription<int> reader = topic->subscribe(options(at_least_once));
    for (int i = 1; i <= 3; ++i)
        publish(*topic, i);
    EXPECT_EQ(3u, topic->messageCount());

    Message<int> message;
    ASSERT_TRUE(reader.readOne(message, 0));
    EXPECT_EQ(1, message.payload);
    EXPECT_EQ(10, message.timestamp);
    EXPECT_EQ(std::vector<int>({2, 3}), drain(reader));
    EXPECT_EQ(1u, topic->messageCount()) << "the message at the cursor stays";

    // The cursor rests on message 3, which was kept. Reading on from there yields 4 alone, neither
    // repeating 3 nor missing the new one.
    publish(*topic, 4);
    EXPECT_EQ(std::vector<int>({4}), drain(reader));
}

TEST_F(TopicTest, NewestOnlyReaderSeesTheNewestOnce)
{
    Subscription<int> reader = topic->subscribe(options(at_most_once));
    for (int i = 1; i <= 3; ++i)
        publish(*topic, i);

    // Messages 1 and 2 are skipped and 3 is returned once, though it stays in the queue.
    EXPECT_EQ(std::vector<int>({3}), drain(reader));
    EXPECT_EQ(1u, topic->messageCount());
    EXPECT_EQ(3u, topic->lastMessageId());
}

TEST_F(TopicTest, SlowestEveryMessageReaderBoundsTrimming)
{
    Subscription<int> slow = topic->subscribe(options(exact_once));
    Subscription<int> fast = topic->subscribe(options(at_least_once));
    Subscription<int> newest = topic->subscribe(options(at_most_once));
    for (int i = 1; i <= 4; ++i)
        publish(*topic, i);

    EXPECT_EQ(std::vector<int>({1, 2, 3, 4}), drain(fast));
    EXPECT_EQ(std::vector<int>({4}), drain(newest));
    // `slow` has read nothing yet, so all four messages stay although the other two readers are
    // done.
    EXPECT_EQ(4u, topic->messageCount());

    Message<int> message;
    // Two reads put the slow cursor on message 2, which frees message 1 and leaves 4 - 1 = 3.
    ASSERT_TRUE(slow.readOne(message, 0));
    ASSERT_TRUE(slow.readOne(message, 0));
    EXPECT_EQ(2, message.payload);
    EXPECT_EQ(3u, topic->messageCount()) << "messages 2 to 4 stay";
}

TEST_F(TopicTest, ReadAllTakesEveryUnreadMessage)
{
    Subscription<int> reader = topic->subscribe(options(at_least_once));
    // Starts with five stale elements, so the check below shows that `readAll` empties the vector
    // even when there is nothing to read.
    std::vector<Message<int>> out(5);
    reader.readAll(out, 0);
    EXPECT_TRUE(out.empty());

    for (int i = 1; i <= 3; ++i)
        publish(*topic, i);
    reader.readAll(out, 0);
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(1, out.front().payload);
    EXPECT_EQ(3, out.back().payload);
    EXPECT_EQ(1u, topic->messageCount());

    reader.readAll(out, 0);
    EXPECT_TRUE(out.empty());
}

TEST_F(TopicTest, DestroyingOneOfTwoNewestOnlyReadersKeepsTheOther)
{
    {
        Subscription<int> second = topic->subscribe(options(at_most_once));
        {
            Subscription<int> first = topic->subscribe(options(at_most_once));
            publish(*topic, 1);
        }
        EXPECT_TRUE(topic->hasSubscribers());
        // `first` went away without reading message 1; the message must still be there for
        // `second`.
        EXPECT_EQ(std::vector<int>({1}), drain(second));
    }
    EXPECT_FALSE(topic->hasSubscribers());
    EXPECT_EQ(0u, topic->messageCount());
}

TEST_F(TopicTest, MovingASubscriptionKeepsItsPlaceAndDetachesTheSource)
{
    Subscription<int> source = topic->subscribe(options(at_least_once));
    publish(*topic, 1);
    publish(*topic, 2);
    Message<int> message;
    // Message 1 is read before the move, so the target proves it took over the cursor by returning
    // just message 2.
    ASSERT_TRUE(source.readOne(message, 0));

    Subscription<int> target(std::move(source));
    EXPECT_FALSE(source.readOne(message, 1000)) << "a moved-from subscription returns at once";
    EXPECT_FALSE(source.isActive());
    EXPECT_TRUE(target.isActive());
    EXPECT_EQ(std::vector<int>({2}), drain(target));
}

TEST_F(TopicTest, IdleSubscriptionIsDetachedAtTheNextPublish)
{
    Subscription<int> idle = topic->subscribe(options(at_least_once, 0));
    Subscription<int> busy = topic->subscribe(options(at_least_once, 60));
    // With a time-out of 0 seconds the idle time must exceed zero, so the clock has to advance
    // before the checks.
    letClockTick();
    EXPECT_FALSE(idle.isActive()) << "idle beyond its time-out before any publish";
    publish(*topic, 1);

    Message<int> message;
    EXPECT_FALSE(idle.readOne(message, 1000)) << "detached: no wait";
    std::vector<Message<int>> all;
    idle.readAll(all, 1000);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(std::vector<int>({1}), drain(busy));
    EXPECT_TRUE(busy.isActive());
}

TEST_F(TopicTest, LastIdleSubscriptionLeavingEmptiesTheQueue)
{
    Subscription<int> idle = topic->subscribe(options(at_least_once, 0));
    letClockTick();
    publish(*topic, 1);
    EXPECT_FALSE(topic->hasSubscribers());
    EXPECT_EQ(0u, topic->messageCount());
    // The message got id 1 although the queue ends up empty, unlike a publish to a topic that had
    // no subscribers, which leaves the id at 0.
    EXPECT_EQ(1u, topic->lastMessageId());
}

TEST_F(TopicTest, DestroyedTopicDetachesItsSubscriptions)
{
    Subscription<int> reader = topic->subscribe(options(at_least_once));
    publish(*topic, 1);
    // The fixture holds the sole shared pointer, so this destroys the topic unless the
    // subscription kept it alive. Message 1 is unread, so a surviving topic would make `readOne`
    // below return true.
    topic.reset();

    Message<int> message;
    EXPECT_FALSE(reader.readOne(message, 1000));
    EXPECT_FALSE(reader.isActive());
}

TEST(TopicOwnershipTest, SubscribingToATopicWithoutSharedOwnerThrows)
{
    IntTopic local("local");
    EXPECT_THROW(local.subscribe(options(at_least_once)), boost::bad_weak_ptr);
    EXPECT_FALSE(local.hasSubscribers());
}

} // namespace
