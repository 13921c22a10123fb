#pragma once

#include <kova/json/json_converter.h>

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>
#include <json/value.h>

#include <cstdint>

namespace kova { namespace robot_platforms { namespace detail {

// One controller response: the identifier of the request it answers and the command's
// result, status members included. A default response (identifier 0, null result) is what
// requests that fail without an answer receive. Always held by boost::shared_ptr.
class TessaroTcpResponse : private boost::noncopyable
{
public:
    TessaroTcpResponse() : requestId_(0) {}

    std::uint32_t requestId() const { return requestId_; }
    void setRequestId(std::uint32_t requestId) { requestId_ = requestId; }
    const Json::Value& result() const { return result_; }
    Json::Value& result() { return result_; }
    void setResult(const Json::Value& result) { result_ = result; }

private:
    std::uint32_t requestId_;
    Json::Value result_;
};

typedef boost::shared_ptr<TessaroTcpResponse> TessaroTcpResponsePtr;

}}} // namespace kova::robot_platforms::detail

namespace kova { namespace json {

// {"request_id": <unsigned>, "result": <value>}. Reading never throws: it gives an empty
// pointer unless the value is an object whose "request_id" is an unsigned 32-bit number and
// whose "result" is present and not null.
template <>
struct JsonConverter<robot_platforms::detail::TessaroTcpResponsePtr>
{
    static Json::Value toJson(const robot_platforms::detail::TessaroTcpResponsePtr& response);
    static robot_platforms::detail::TessaroTcpResponsePtr fromJson(const Json::Value& value);
};

}} // namespace kova::json
