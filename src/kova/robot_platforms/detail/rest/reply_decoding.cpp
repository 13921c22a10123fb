/*
 * Turns a finished transfer into a code and a value in two stages. replyStatus judges the
 * transport error, the completion flag and the status without touching the body; a decoder reads
 * the body after it has set decodeBody. The functions here pass false for notFoundIsDefault, so a
 * 404 is an error to them.
 */
#include <kova/robot_platforms/detail/rest/reply_decoding.h>

#include <kova/json/json_reading.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

namespace {

using features::location_provider::Map;

boost::system::error_code codeOfErrorStatus(long status)
{
    using namespace tessaro;
    switch (status) {
    case 400: return make_error_code(http_bad_request);
    case 401: return make_error_code(http_unauthorized);
    case 403: return make_error_code(http_forbidden);
    case 404: return make_error_code(http_not_found);
    case 504: return make_error_code(http_gateway_timeout);
    // Reached with statuses from 400 up, so 409 and 503, for example, both become the 500 code.
    default: return make_error_code(http_internal_server_error);
    }
}

} // namespace

ReplyStatus replyStatus(const Reply& reply, bool notFoundIsDefault)
{
    // The transport's error is tested first, so it wins over whatever status was recorded.
    if (reply.error)
        return ReplyStatus{reply.error};
    const long status = reply.statusCode;
    if (reply.completed && status >= 200 && status <= 299)
        return ReplyStatus{boost::system::error_code(), true};
    // A transfer cut off after a 200 ends here, and so does a complete 302; below this point the
    // status is at least 400.
    if (!reply.completed || status < 400)
        return ReplyStatus{tessaro::make_error_code(tessaro::connection_fail)};
    // A zero code with decodeBody left false makes the caller return T() without reading the 404's
    // body.
    if (status == 404 && notFoundIsDefault)
        return ReplyStatus{boost::system::error_code()};
    return ReplyStatus{codeOfErrorStatus(status)};
}

template <>
Decoded<bool> decodeReply<bool>(const Reply& reply)
{
    const ReplyStatus status = replyStatus(reply, false);
    if (!status.decodeBody)
        return Decoded<bool>{status.code};
    // Parsing to a plain Json::Value first keeps the two failures apart: text that is not JSON
    // brings its own code from here, while a value that is not an integer throws in readInt below.
    const Decoded<Json::Value> value = decodeJsonBody<Json::Value>(*reply.body);
    if (value.code)
        return Decoded<bool>{value.code};
    try {
        return Decoded<bool>{boost::system::error_code(), json::readInt(value.value) != 0};
    } catch (const std::exception&) {
        return Decoded<bool>{decodingFailure()};
    }
}

template <>
Decoded<Map> decodeReply<Map>(const Reply& reply)
{
    const ReplyStatus status = replyStatus(reply, false);
    if (!status.decodeBody)
        return Decoded<Map>{status.code};
    system::serialization::BufferStreamAdaptor stream(*reply.body);
    Map result;
    // A map that a failed read may have partly filled is dropped, and the caller gets a fresh one
    // with the error.
    if (!result.readFromStream(stream))
        return Decoded<Map>{decodingFailure()};
    return Decoded<Map>{boost::system::error_code(), result};
}

Decoded<objects::MoveActionInfo> decodeStartedAction(const Reply& reply)
{
    const ReplyStatus status = replyStatus(reply, false);
    if (!status.decodeBody)
        return Decoded<objects::MoveActionInfo>{status.code};
    return decodeJsonBody<objects::MoveActionInfo>(*reply.body);
}

boost::system::error_code decodeVoidReply(const Reply& reply)
{
    // decodeBody is ignored, so a complete 2xx reply succeeds whatever its body holds.
    return replyStatus(reply, false).code;
}

}}}} // namespace kova::robot_platforms::detail::rest
