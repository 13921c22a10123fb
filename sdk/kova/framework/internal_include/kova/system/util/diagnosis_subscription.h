#pragma once

// Subscriptions of the diagnosis service: a factory per subscribable topic name makes
// subscriptions that answer reads with the messages as JSON.

#include <kova/json/message_converters.h>
#include <kova/message/topic_manager.h>
#include <kova/system/util/diagnosis/diagnosis_protocol.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

namespace kova { namespace system { namespace util {

class IDiagnosisSubscription
{
public:
    virtual ~IDiagnosisSubscription() = default;

    // The success answer holding the array of the messages read (possibly empty).
    virtual Json::Value read(bool readMultipleMessages, int timeoutInMs) = 0;

    // False once the topic detached it or it stayed idle beyond its time-out.
    virtual bool isActive() = 0;
};

class IDiagnosisSubscriptionFactory
{
public:
    virtual ~IDiagnosisSubscriptionFactory() = default;

    virtual boost::shared_ptr<IDiagnosisSubscription> create(const std::string& topicName,
                                                             const message::SubscriptionOptions& options,
                                                             message::TopicManager* topicManager) = 0;
};

template <class T>
class DiagnosisSubscription : public IDiagnosisSubscription
{
public:
    explicit DiagnosisSubscription(message::Subscription<T>&& subscription)
        : subscription_(std::move(subscription))
    {
    }

    Json::Value read(bool readMultipleMessages, int timeoutInMs) override
    {
        std::vector<message::Message<T>> messages;
        if (readMultipleMessages) {
            subscription_.readAll(messages, timeoutInMs);
        } else {
            message::Message<T> one;
            if (subscription_.readOne(one, timeoutInMs))
                messages.push_back(one);
        }
        Json::Value payload(Json::arrayValue);
        for (const message::Message<T>& message : messages)
            payload.append(json::toJson(message));
        return diagnosis::successAnswer(payload);
    }

    bool isActive() override { return subscription_.isActive(); }

private:
    message::Subscription<T> subscription_;
};

// Subscribes to the topic of payload type T of that name, creating it when missing.
template <class T>
class DiagnosisSubscriptionFactory : public IDiagnosisSubscriptionFactory
{
public:
    boost::shared_ptr<IDiagnosisSubscription> create(const std::string& topicName,
                                                     const message::SubscriptionOptions& options,
                                                     message::TopicManager* topicManager) override
    {
        const boost::shared_ptr<message::Topic<T>> topic = topicManager->getTopic<T>(topicName);
        return boost::make_shared<DiagnosisSubscription<T>>(topic->subscribe(options));
    }
};

}}} // namespace kova::system::util
