#include <kova/system/util/diagnosis/diagnosis_protocol.h>

namespace kova { namespace system { namespace util { namespace diagnosis {

Json::Value successAnswer()
{
    Json::Value answer;
    answer["result"] = "success";
    return answer;
}

Json::Value successAnswer(const Json::Value& response)
{
    Json::Value answer = successAnswer();
    answer["response"] = response;
    return answer;
}

Json::Value errorAnswer(const std::string& code, const std::string& message)
{
    Json::Value answer;
    answer["result"] = "error";
    answer["error"]["code"] = code;
    answer["error"]["message"] = message;
    return answer;
}

}}}} // namespace kova::system::util::diagnosis

namespace kova { namespace json {

using namespace kova::system::util::diagnosis;

namespace {

// An integer of the int range, not a real (jsoncpp's isInt also accepts 5.0).
bool isIntValue(const Json::Value& value)
{
    return (value.type() == Json::intValue || value.type() == Json::uintValue) && value.isInt();
}

} // namespace

Json::Value JsonConverter<SubscribeRequest>::toJson(const SubscribeRequest& record)
{
    Json::Value result;
    result["topic"] = record.topic;
    result["options"] = kova::json::toJson(record.options);
    return result;
}

SubscribeRequest JsonConverter<SubscribeRequest>::fromJson(const Json::Value& value)
{
    SubscribeRequest record;
    record.topic = readMember<std::string>(value, "topic");
    record.options = readMember<message::SubscriptionOptions>(value, "options");
    return record;
}

Json::Value JsonConverter<SubscribeResponse>::toJson(const SubscribeResponse& record)
{
    Json::Value result;
    result["subscriptionId"] = record.subscriptionId;
    return result;
}

SubscribeResponse JsonConverter<SubscribeResponse>::fromJson(const Json::Value& value)
{
    SubscribeResponse record;
    record.subscriptionId = readMember<int>(value, "subscriptionId");
    return record;
}

Json::Value JsonConverter<UnsubscribeRequest>::toJson(const UnsubscribeRequest& record)
{
    Json::Value result;
    result["subscriptionId"] = record.subscriptionId;
    return result;
}

UnsubscribeRequest JsonConverter<UnsubscribeRequest>::fromJson(const Json::Value& value)
{
    UnsubscribeRequest record;
    record.subscriptionId = readMember<int>(value, "subscriptionId");
    return record;
}

Json::Value JsonConverter<ReadRequest>::toJson(const ReadRequest& record)
{
    Json::Value result;
    result["subscriptionId"] = record.subscriptionId;
    result["readMultipleMessages"] = record.readMultipleMessages;
    if (record.timeoutInMs)
        result["timeoutInMs"] = *record.timeoutInMs;
    return result;
}

ReadRequest JsonConverter<ReadRequest>::fromJson(const Json::Value& value)
{
    ReadRequest record;
    record.subscriptionId = readMember<int>(value, "subscriptionId");
    record.readMultipleMessages = readMember<bool>(value, "readMultipleMessages");
    const Json::Value& timeout = member(value, "timeoutInMs");
    if (isIntValue(timeout))
        record.timeoutInMs = timeout.asInt();
    return record;
}

}} // namespace kova::json
