#include <kova/message/topic_manager.h>

#include <kova/system/detail/library_globals.h>

namespace kova { namespace message {

boost::shared_ptr<TopicManager> TopicManager::get(const std::string& name)
{
    using namespace kova::system::detail;
    boost::lock_guard<boost::mutex> lock(topicManagerRegistryMutex);
    boost::shared_ptr<TopicManager>& manager = topicManagerRegistry[name];
    if (!manager)
        manager = boost::make_shared<TopicManager>();
    return manager;
}

boost::shared_ptr<TopicManager> TopicManager::getDefault()
{
    return get("default");
}

}} // namespace kova::message
