#include <kova/json/message_converters.h>

#include <stdexcept>

namespace kova { namespace json {

using namespace kova::message;

namespace {

const char* const qosTexts[] = {"at_most_once", "at_least_once", "exact_once"};
const char* const invalidQos = "Invalid argument for qos";

} // namespace

Json::Value JsonConverter<SubscriptionQos>::toJson(SubscriptionQos qos)
{
    const int index = static_cast<int>(qos);
    if (index < 0 || index > 2)
        throw std::invalid_argument(invalidQos);
    return Json::Value(qosTexts[index]);
}

SubscriptionQos JsonConverter<SubscriptionQos>::fromJson(const Json::Value& value)
{
    if (value.isString()) {
        const std::string text = value.asString();
        for (int index = 0; index < 3; ++index)
            if (text == qosTexts[index])
                return static_cast<SubscriptionQos>(index);
    }
    throw std::invalid_argument(invalidQos);
}

Json::Value JsonConverter<SubscriptionOptions>::toJson(const SubscriptionOptions& options)
{
    Json::Value result;
    result["qos"] = kova::json::toJson(options.qos);
    result["timeoutInSeconds"] = options.timeoutInSeconds;
    return result;
}

SubscriptionOptions JsonConverter<SubscriptionOptions>::fromJson(const Json::Value& value)
{
    SubscriptionOptions options;
    options.qos = readMember<SubscriptionQos>(value, "qos");
    options.timeoutInSeconds = readMember<int>(value, "timeoutInSeconds");
    return options;
}

}} // namespace kova::json
