#include <kova/robot_platforms/detail/tessaro_tcp_request.h>

namespace kova { namespace robot_platforms { namespace detail {

TessaroTcpRequest::TessaroTcpRequest(const std::string& command) : command_(command) {}

}}} // namespace kova::robot_platforms::detail

namespace kova { namespace json {

using robot_platforms::detail::TessaroTcpRequest;
using robot_platforms::detail::TessaroTcpRequestPtr;

Json::Value JsonConverter<TessaroTcpRequestPtr>::toJson(const TessaroTcpRequestPtr& request)
{
    Json::Value value(Json::objectValue);
    value["command"] = request->command();
    value["args"] = request->args();
    return value;
}

TessaroTcpRequestPtr JsonConverter<TessaroTcpRequestPtr>::fromJson(const Json::Value& value)
{
    TessaroTcpRequestPtr request(new TessaroTcpRequest(readMember<std::string>(value, "command")));
    request->setArgs(member(value, "args"));
    return request;
}

}} // namespace kova::json
