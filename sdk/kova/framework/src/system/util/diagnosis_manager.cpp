#include <kova/system/util/diagnosis_manager.h>

#include <kova/system/detail/library_globals.h>
#include <kova/system/util/diagnosis/diagnosis_protocol.h>

#include <boost/bind/bind.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/once.hpp>

#include <algorithm>
#include <limits>

namespace kova { namespace system { namespace util {

using namespace diagnosis;

namespace {

boost::once_flag defaultManagerOnce = BOOST_ONCE_INIT;

void createDefaultManager()
{
    system::detail::defaultDiagnosisManager = boost::make_shared<DiagnosisManager>();
}

const int defaultReadTimeoutMs = 100;

Json::Value notFound()
{
    return errorAnswer("not_found", "Not Found");
}

} // namespace

DiagnosisManager::DiagnosisManager()
    : handlers_(11), topicManager_(message::TopicManager::get("diagnosis"))
{
    using boost::placeholders::_2;
    handlers_["topic/subscribe"] = boost::bind(&DiagnosisManager::subscribe, this, _2);
    handlers_["subscription/unsubscribe"] = boost::bind(&DiagnosisManager::unsubscribe, this, _2);
    handlers_["subscription/read"] = boost::bind(&DiagnosisManager::read, this, _2);
}

boost::shared_ptr<DiagnosisManager> DiagnosisManager::getDefault()
{
    boost::call_once(defaultManagerOnce, createDefaultManager);
    return system::detail::defaultDiagnosisManager;
}

void DiagnosisManager::registerHandler(const std::string& path, const Handler& handler)
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    handlers_[path] = handler;
}

void DiagnosisManager::unregisterHandler(const std::string& path)
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    handlers_.erase(path);
}

Json::Value DiagnosisManager::invoke(const std::string& path, const Json::Value& args)
{
    try {
        Handler handler;
        {
            boost::lock_guard<boost::mutex> lock(mutex_);
            const auto found = handlers_.find(path);
            if (found == handlers_.end())
                return notFound();
            handler = found->second;
        }
        return handler(path, args);
    } catch (...) {
        return errorAnswer("server_internal_error", "Server Internal Error");
    }
}

void DiagnosisManager::registerFactory(const std::string& topicName,
                                       const boost::shared_ptr<IDiagnosisSubscriptionFactory>& factory)
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    factories_[topicName] = factory;
}

Json::Value DiagnosisManager::subscribe(const Json::Value& args)
{
    const SubscribeRequest request = json::fromJson<SubscribeRequest>(args);
    boost::lock_guard<boost::mutex> lock(mutex_);
    const auto factory = factories_.find(request.topic);
    if (factory == factories_.end())
        return notFound();
    removeInactiveSubscriptions();
    if (nextSubscriptionId_ == std::numeric_limits<int>::max())
        return errorAnswer("server_internal_error", "Server Internal Error");
    SubscribeResponse response;
    response.subscriptionId = nextSubscriptionId_++;
    subscriptions_[response.subscriptionId] =
        factory->second->create(request.topic, request.options, topicManager_.get());
    return successAnswer(json::toJson(response));
}

Json::Value DiagnosisManager::unsubscribe(const Json::Value& args)
{
    const UnsubscribeRequest request = json::fromJson<UnsubscribeRequest>(args);
    boost::lock_guard<boost::mutex> lock(mutex_);
    if (subscriptions_.erase(request.subscriptionId) == 0)
        return notFound();
    return successAnswer();
}

Json::Value DiagnosisManager::read(const Json::Value& args)
{
    const ReadRequest request = json::fromJson<ReadRequest>(args);
    boost::lock_guard<boost::mutex> lock(mutex_);
    const auto found = subscriptions_.find(request.subscriptionId);
    if (found == subscriptions_.end())
        return notFound();
    const int wait = request.timeoutInMs ? std::max(std::min(*request.timeoutInMs, defaultReadTimeoutMs), 0)
                                         : defaultReadTimeoutMs;
    return found->second->read(request.readMultipleMessages, wait);
}

// Subscriptions that their topic detached, or that went unread beyond their time-out,
// would otherwise stay until unsubscribed: repeated subscribes would grow the table.
void DiagnosisManager::removeInactiveSubscriptions()
{
    for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
        if (it->second->isActive())
            ++it;
        else
            it = subscriptions_.erase(it);
    }
}

}}} // namespace kova::system::util
