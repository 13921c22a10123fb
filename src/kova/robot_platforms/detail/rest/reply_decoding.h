#pragma once

// Decoding of REST replies: a finished transfer becomes one error code and one result of the
// operation's result type T. Codes ("tessaro" category unless told):
//   the transport's own error code, handed on unchanged;
//   8 when no complete reply came: the transfer failed (refused, cut off in mid-body, timed
//     out, a TLS failure, a reply libcurl could not read), no status was recorded, or the
//     final status lies outside 200-299 and 400 up (an interim or a redirect: none is
//     followed);
//   400, 401, 403, 404 and 504 for those statuses and 500 for every other from 400 up; the
//     body of an error reply is not read. JSON results take a 404 as success with T(), but
//     for the action a motion operation starts (decodeStartedAction);
//   9 for a 2xx body that is not JSON (an empty one included);
//   22 of the generic category for a body that T's reader cannot read.
// With every error the result is a fresh T().

#include <kova/features/location_provider/map.h>
#include <kova/robot_platforms/detail/rest/json_body.h>
#include <kova/robot_platforms/detail/rest/rest_converters.h>
#include <kova/robot_platforms/detail/tessaro_response_decoding.h>
#include <kova/robot_platforms/objects/move_action_info.h>
#include <kova/robot_platforms/tessaro/tessaro_error_category.h>

#include <boost/system/error_code.hpp>
#include <json/value.h>

#include <cstdint>
#include <exception>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

// What a decoder reads of a finished transfer.
struct Reply
{
    boost::system::error_code error;             // non-zero: the request was failed before a reply
    bool completed = false;                      // the transfer ended without a transport failure
    long statusCode = 0;                         // the final response code; 0 when none was recorded
    const std::vector<std::uint8_t>* body = nullptr;  // the reply's bytes as received; never null
};

template <class T>
struct Decoded
{
    boost::system::error_code code;
    T value = T();
};

// How a reply is answered before its body is read: failed with `code`, or successful with
// the body to decode (`decodeBody`) or with T().
struct ReplyStatus
{
    boost::system::error_code code;
    bool decodeBody = false;
};

// `notFoundIsDefault`: a 404 is success with T() (the JSON results) rather than code 404.
ReplyStatus replyStatus(const Reply& reply, bool notFoundIsDefault);

// The result of a 2xx reply by T's REST reader (JSON results).
template <class T>
Decoded<T> decodeJsonBody(const std::vector<std::uint8_t>& body)
{
    Json::Value value;
    if (!parseBody(body.data(), body.size(), value))
        return Decoded<T>{tessaro::make_error_code(tessaro::parse_invalid)};
    try {
        return Decoded<T>{boost::system::error_code(), rest::fromJson<T>(value)};
    } catch (const std::exception&) {
        return Decoded<T>{decodingFailure()};
    }
}

// JSON results; bool and Map are specialised below.
template <class T>
Decoded<T> decodeReply(const Reply& reply)
{
    const ReplyStatus status = replyStatus(reply, true);
    if (!status.decodeBody)
        return Decoded<T>{status.code};
    return decodeJsonBody<T>(*reply.body);
}

// A JSON value read as a signed 32-bit integer, true when it is not 0; 404 fails.
template <>
Decoded<bool> decodeReply<bool>(const Reply& reply);

// The map's stream form over the body bytes; 404 fails.
template <>
Decoded<features::location_provider::Map> decodeReply<features::location_provider::Map>(const Reply& reply);

// The action a motion operation started, read as the JSON results are, but a 404 fails as
// for bool: no action was started.
Decoded<objects::MoveActionInfo> decodeStartedAction(const Reply& reply);

// Operations without a result: the statuses as for bool; the body is not read.
boost::system::error_code decodeVoidReply(const Reply& reply);

}}}} // namespace kova::robot_platforms::detail::rest
