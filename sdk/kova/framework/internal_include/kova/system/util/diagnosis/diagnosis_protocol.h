#pragma once

// Requests and answers of the diagnosis service, as JSON. Every answer is an object whose
// "result" is "success" (with an optional "response") or "error" (with an "error" object
// holding "code" and "message").

#include <kova/json/message_converters.h>

#include <boost/optional.hpp>

#include <json/value.h>

#include <string>

namespace kova { namespace system { namespace util { namespace diagnosis {

// "topic/subscribe": {"topic", "options"}.
struct SubscribeRequest
{
    std::string topic;
    message::SubscriptionOptions options;
};

// Payload of a successful subscribe: {"subscriptionId"}.
struct SubscribeResponse
{
    int subscriptionId = 0;
};

// "subscription/unsubscribe": {"subscriptionId"}.
struct UnsubscribeRequest
{
    int subscriptionId = 0;
};

// "subscription/read": {"subscriptionId", "readMultipleMessages", "timeoutInMs"}; the time-out
// is taken only when it is an integer in the int range, and written only when set.
struct ReadRequest
{
    int subscriptionId = 0;
    bool readMultipleMessages = false;
    boost::optional<int> timeoutInMs;
};

Json::Value successAnswer();
Json::Value successAnswer(const Json::Value& response);
Json::Value errorAnswer(const std::string& code, const std::string& message);

}}}} // namespace kova::system::util::diagnosis

namespace kova { namespace json {

#define KOVA_DIAGNOSIS_REQUEST_CONVERTER(Record)                                       \
    template <>                                                                        \
    struct JsonConverter<system::util::diagnosis::Record>                              \
    {                                                                                  \
        static Json::Value toJson(const system::util::diagnosis::Record& record);      \
        static system::util::diagnosis::Record fromJson(const Json::Value& value);     \
    };

KOVA_DIAGNOSIS_REQUEST_CONVERTER(SubscribeRequest)
KOVA_DIAGNOSIS_REQUEST_CONVERTER(SubscribeResponse)
KOVA_DIAGNOSIS_REQUEST_CONVERTER(UnsubscribeRequest)
KOVA_DIAGNOSIS_REQUEST_CONVERTER(ReadRequest)

#undef KOVA_DIAGNOSIS_REQUEST_CONVERTER

}} // namespace kova::json
