// Requests into the diagnosis service. The first byte picks the path and the form of the
// argument: raw JSON text from the remaining bytes, or a request assembled from them (so
// that subscriptions are made, read and dropped). Every answer must be a success or an
// error object.
#include <kova/message/topic_manager.h>
#include <kova/system/util/diagnosis_manager.h>

#include "fuzz_support.h"

#include <cstdint>
#include <string>

namespace {

using kova::system::util::DiagnosisManager;

const char* const topicName = "fuzz/topic";
const char* const paths[] = {"topic/subscribe", "subscription/unsubscribe", "subscription/read", "no/such/path"};

DiagnosisManager& service()
{
    static DiagnosisManager* manager = [] {
        auto* created = new DiagnosisManager;
        created->registerSubscriptionFactory<int>(topicName);
        return created;
    }();
    return *manager;
}

// A request of the path's own shape, its members picked by the bytes.
Json::Value assembled(const std::uint8_t* data, std::size_t size)
{
    auto byte = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t(0); };
    static const char* const topics[] = {topicName, "fuzz/unregistered", ""};
    static const char* const qos[] = {"at_most_once", "at_least_once", "exact_once", "bogus"};
    Json::Value args;
    args["topic"] = topics[byte(0) % 3];
    args["options"]["qos"] = qos[byte(1) % 4];
    args["options"]["timeoutInSeconds"] = byte(2) % 3;
    args["subscriptionId"] = byte(3) % 8;
    args["readMultipleMessages"] = (byte(4) & 1) != 0;
    switch (byte(4) >> 1 & 3) {
    case 0: break;
    case 1: args["timeoutInMs"] = static_cast<std::int8_t>(byte(5)) % 3; break;
    case 2: args["timeoutInMs"] = 0.5; break;
    default: args["timeoutInMs"] = "0"; break;
    }
    return args;
}

using kova_fuzz::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Json::Value args;
    if (data[0] & 4) {
        args = assembled(data + 1, size - 1);
    } else {
        const char* text = reinterpret_cast<const char*>(data);
        if (!kova_fuzz::parseJson(text + 1, text + size, args))
            return 0;
    }

    // Something to read, so that reads do not wait.
    kova::message::Message<int> message;
    message.payload = static_cast<int>(size);
    kova::message::TopicManager::get("diagnosis")->getTopic<int>(topicName)->publish(message);

    const Json::Value answer = service().invoke(paths[data[0] % 4], args);
    check(answer.isObject());
    const std::string result = answer["result"].asString();
    check(result == "success" || (result == "error" && answer["error"]["code"].isString()));
    return 0;
}
