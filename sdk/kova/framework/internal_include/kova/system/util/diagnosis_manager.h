#pragma once

// A small request service: a request is a path and a JSON argument, the answer a JSON
// object with a "result" member (see diagnosis_protocol.h). Built in: "topic/subscribe",
// "subscription/unsubscribe" and "subscription/read" on the topics of the "diagnosis"
// topic manager for which a subscription factory is registered.
//
// Thread safety: every operation may be called from any thread. The manager's mutex is
// held while invoke looks a handler up (not while it runs) and for the whole of each
// built-in handler, so built-in requests run one at a time; a read holds it for its wait
// of at most 100 ms. Handlers must not call back into the manager.

#include <kova/message/topic_manager.h>
#include <kova/system/util/diagnosis_subscription.h>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/unordered_map.hpp>

#include <json/value.h>

#include <map>
#include <string>

namespace kova { namespace system { namespace util {

class DiagnosisManager
{
public:
    typedef boost::function<Json::Value(const std::string& path, const Json::Value& args)> Handler;

    DiagnosisManager();
    DiagnosisManager(const DiagnosisManager&) = delete;
    DiagnosisManager& operator=(const DiagnosisManager&) = delete;

    // The process-wide manager, created on the first call.
    static boost::shared_ptr<DiagnosisManager> getDefault();

    // Stores the handler under the path, replacing an earlier one.
    void registerHandler(const std::string& path, const Handler& handler);
    void unregisterHandler(const std::string& path);

    // The handler's answer; "not_found" for an unknown path and "server_internal_error"
    // when the handler throws (a malformed request included).
    Json::Value invoke(const std::string& path, const Json::Value& args);

    // Makes the topic of payload type T of that name subscribable, replacing an earlier factory.
    template <class T>
    void registerSubscriptionFactory(const std::string& topicName);

private:
    void registerFactory(const std::string& topicName,
                         const boost::shared_ptr<IDiagnosisSubscriptionFactory>& factory);
    Json::Value subscribe(const Json::Value& args);
    Json::Value unsubscribe(const Json::Value& args);
    Json::Value read(const Json::Value& args);
    void removeInactiveSubscriptions(); // mutex held

    boost::mutex mutex_;
    boost::unordered_map<std::string, Handler> handlers_;
    const boost::shared_ptr<message::TopicManager> topicManager_;
    int nextSubscriptionId_ = 0;
    std::map<int, boost::shared_ptr<IDiagnosisSubscription>> subscriptions_;
    std::map<std::string, boost::shared_ptr<IDiagnosisSubscriptionFactory>> factories_;
};

template <class T>
void DiagnosisManager::registerSubscriptionFactory(const std::string& topicName)
{
    registerFactory(topicName, boost::make_shared<DiagnosisSubscriptionFactory<T>>());
}

}}} // namespace kova::system::util
