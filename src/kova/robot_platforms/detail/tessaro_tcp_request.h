#pragma once

#include <kova/json/json_converter.h>

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>
#include <json/value.h>

#include <string>

namespace kova { namespace robot_platforms { namespace detail {

// One controller request: a command word and its arguments (null when it takes none).
// Always held by boost::shared_ptr.
class TessaroTcpRequest : private boost::noncopyable
{
public:
    explicit TessaroTcpRequest(const std::string& command);

    const std::string& command() const { return command_; }
    const Json::Value& args() const { return args_; }
    Json::Value& args() { return args_; }
    void setArgs(const Json::Value& args) { args_ = args; }

private:
    std::string command_;
    Json::Value args_;
};

typedef boost::shared_ptr<TessaroTcpRequest> TessaroTcpRequestPtr;

}}} // namespace kova::robot_platforms::detail

namespace kova { namespace json {

// {"command": <text>, "args": <arguments as they are>}. Reading copies both, checking nothing.
template <>
struct JsonConverter<robot_platforms::detail::TessaroTcpRequestPtr>
{
    static Json::Value toJson(const robot_platforms::detail::TessaroTcpRequestPtr& request);
    static robot_platforms::detail::TessaroTcpRequestPtr fromJson(const Json::Value& value);
};

}} // namespace kova::json
