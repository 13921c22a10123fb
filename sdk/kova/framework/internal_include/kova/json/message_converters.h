#pragma once

// JSON forms of the topic types: the quality of service as its text, the subscription
// options, and topic messages (written only).

#include <kova/json/json_converter.h>
#include <kova/message/message.h>
#include <kova/message/subscription_options.h>

namespace kova { namespace json {

// "at_most_once", "at_least_once", "exact_once"; anything else, either way, is
// std::invalid_argument("Invalid argument for qos").
template <>
struct JsonConverter<message::SubscriptionQos>
{
    static Json::Value toJson(message::SubscriptionQos qos);
    static message::SubscriptionQos fromJson(const Json::Value& value);
};

// {"qos", "timeoutInSeconds"}; an absent "qos" fails like any invalid one.
template <>
struct JsonConverter<message::SubscriptionOptions>
{
    static Json::Value toJson(const message::SubscriptionOptions& options);
    static message::SubscriptionOptions fromJson(const Json::Value& value);
};

// {"timestamp": low 32 bits as uint, "payload": the payload's form}.
template <class T>
struct JsonConverter<message::Message<T>>
{
    static Json::Value toJson(const message::Message<T>& message)
    {
        Json::Value result;
        result["timestamp"] = writeTimestamp(message.timestamp);
        result["payload"] = kova::json::toJson<T>(message.payload);
        return result;
    }
};

}} // namespace kova::json
