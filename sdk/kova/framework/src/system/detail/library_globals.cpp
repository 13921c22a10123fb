#include <kova/system/detail/library_globals.h>

#include <kova/message/topic_manager.h>

namespace kova { namespace system { namespace detail {

boost::mutex topicManagerRegistryMutex;
std::map<std::string, boost::shared_ptr<message::TopicManager>> topicManagerRegistry;

}}} // namespace kova::system::detail
