#include <kova/robot_platforms/tessaro_diagnosis_provider.h>

#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/detail/tessaro_error_handler.h>

namespace kova { namespace robot_platforms {

using detail::requestAndWait;
using kova::system::util::CompletionOf;

namespace {

// True when `value` is an object with the member `key` holding a string.
bool hasText(const Json::Value& value, const char* key)
{
    return value.isObject() && value.isMember(key) && value[key].isString();
}

Json::Value checkReply(const Json::Value& reply)
{
    if (!hasText(reply, "result"))
        detail::throwParseInvalid();
    const std::string result = reply["result"].asString();
    if (result == "error") {
        const Json::Value& error = reply["error"];
        if (!hasText(error, "code") || !hasText(error, "message"))
            detail::throwParseInvalid();
        detail::throwRuntimeError(error["code"].asString(), error["message"].asString());
    }
    if (result != "success")
        detail::throwParseInvalid();
    return reply.isMember("response") ? reply["response"] : Json::Value();
}

} // namespace

TessaroDiagnosisProvider::TessaroDiagnosisProvider(boost::shared_ptr<detail::TessaroAsyncClient> client)
    : client_(client)
{
}

TessaroDiagnosisProvider::~TessaroDiagnosisProvider() = default;

Json::Value TessaroDiagnosisProvider::invoke(const std::string& command, const Json::Value& args)
{
    return checkReply(requestAndWait<Json::Value>([client = client_, command, args](CompletionOf<Json::Value> done) {
        client->diagnosis(command, args, done);
    }));
}

}} // namespace kova::robot_platforms
