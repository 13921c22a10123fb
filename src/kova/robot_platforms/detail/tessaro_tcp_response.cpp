#include <kova/robot_platforms/detail/tessaro_tcp_response.h>

namespace kova { namespace json {

using robot_platforms::detail::TessaroTcpResponse;
using robot_platforms::detail::TessaroTcpResponsePtr;

Json::Value JsonConverter<TessaroTcpResponsePtr>::toJson(const TessaroTcpResponsePtr& response)
{
    Json::Value value(Json::objectValue);
    value["request_id"] = writeUnsigned(response->requestId());
    value["result"] = response->result();
    return value;
}

TessaroTcpResponsePtr JsonConverter<TessaroTcpResponsePtr>::fromJson(const Json::Value& value)
{
    if (!value.isObject())
        return TessaroTcpResponsePtr();
    const Json::Value& requestId = member(value, "request_id");
    const Json::Value& result = member(value, "result");
    if (!requestId.isNumeric() || result.isNull())
        return TessaroTcpResponsePtr();
    TessaroTcpResponsePtr response(new TessaroTcpResponse);
    try {
        response->setRequestId(readUnsigned(requestId));
    } catch (const std::exception&) {
        return TessaroTcpResponsePtr();
    }
    response->setResult(result);
    return response;
}

}} // namespace kova::json
