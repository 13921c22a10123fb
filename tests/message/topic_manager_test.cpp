/*
 * Checks that a manager is shared by name and that a topic is found by its name and payload type.
 */
#include <kova/message/topic_manager.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kova::message;

TEST(TopicManagerTest, RegistryHandsOutOneManagerPerName)
{
    EXPECT_EQ(TopicManager::get("default"), TopicManager::getDefault());
    EXPECT_EQ(TopicManager::get("a"), TopicManager::get("a"));
    EXPECT_NE(TopicManager::get("a"), TopicManager::get("b"));
}

TEST(TopicManagerTest, NameHoldsOneTopicOfOnePayloadType)
{
    TopicManager manager;
    const boost::shared_ptr<Topic<int>> ints = manager.getTopic<int>("t");
    EXPECT_EQ("t", ints->name());
    EXPECT_EQ(ints, manager.getTopic<int>("t"));

    const boost::shared_ptr<Topic<std::string>> texts = manager.getTopic<std::string>("t");
    EXPECT_EQ(texts, manager.getTopic<std::string>("t"));
    // `ints` still owns the first topic, so a new topic cannot reuse its address and the
    // comparison of pointers is reliable.
    EXPECT_NE(ints, manager.getTopic<int>("t")) << "the other type replaced the first topic";
}

} // namespace
