#include <kova/robot_platforms/tessaro_diagnosis_provider.h>

#include <kova/robot_platforms/detail/feature_request.h>
#include <kova/robot_platforms/detail/tessaro_error_handler.h>

namespace kova { namespace robot_platforms {

using detail::requestFrom;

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
    return checkReply(requestFrom<Json::Value>(client_, &detail::TessaroAsyncClient::diagnosis, command, args));
}

}} // namespace kova::robot_platforms
