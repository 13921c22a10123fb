#pragma once

// The topics of one family by name. Process-wide managers are kept by name in a registry
// that lives until exit. Thread safety: all operations may be called from any thread; the
// manager's mutex is held only while a topic is looked up or stored.

#include <kova/message/topic.h>
#include <kova/system/generic_map.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>

#include <string>

namespace kova { namespace message {

class TopicManager
{
public:
    // The process-wide manager of that name, created on first request.
    static boost::shared_ptr<TopicManager> get(const std::string& name);
    // The manager named "default".
    static boost::shared_ptr<TopicManager> getDefault();

    // The topic of that name and payload type, created when the name holds none (a topic
    // of another payload type under the name is replaced).
    template <class T>
    boost::shared_ptr<Topic<T>> getTopic(const std::string& name);

private:
    boost::mutex mutex_;
    system::GenericMap<std::string> topics_;
};

template <class T>
boost::shared_ptr<Topic<T>> TopicManager::getTopic(const std::string& name)
{
    typedef boost::shared_ptr<Topic<T>> TopicPtr;
    boost::lock_guard<boost::mutex> lock(mutex_);
    if (topics_.contains<TopicPtr>(name))
        return topics_.get<TopicPtr>(name);
    const TopicPtr topic = boost::make_shared<Topic<T>>(name);
    topics_.set(name, topic);
    return topic;
}

}} // namespace kova::message
