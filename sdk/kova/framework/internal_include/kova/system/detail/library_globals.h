#pragma once

// The library's namespace-scope objects with dynamic construction. All are defined in one
// source file, in the order in which they must be constructed (and, reversed, destroyed at
// exit). None of them logs, or touches another, while it is constructed or destroyed.

#include <boost/shared_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include <map>
#include <string>

namespace kova { namespace message { class TopicManager; } }
namespace kova { namespace system { namespace util { class DiagnosisManager; } } }

namespace kova { namespace system { namespace detail {

// The holder of the default diagnosis manager (DiagnosisManager::getDefault).
extern boost::shared_ptr<util::DiagnosisManager> defaultDiagnosisManager;

// The registry of process-wide topic managers by name (TopicManager::get).
extern boost::mutex topicManagerRegistryMutex;
extern std::map<std::string, boost::shared_ptr<message::TopicManager>> topicManagerRegistry;

}}} // namespace kova::system::detail
