#include <kova/system/detail/library_globals.h>

#include <kova/message/topic_manager.h>
#include <kova/system/util/diagnosis_manager.h>

namespace kova { namespace system { namespace detail {

boost::shared_ptr<util::DiagnosisManager> defaultDiagnosisManager;
boost::mutex topicManagerRegistryMutex;
std::map<std::string, boost::shared_ptr<message::TopicManager>> topicManagerRegistry;

}}} // namespace kova::system::detail
