#pragma once

// JSON text of REST bodies, in the classic jsoncpp forms that the agent service exchanges.

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

// Whether a value sends no body: null, an array without elements or an object without
// members (false, 0 and "" do send one).
bool isEmptyBody(const Json::Value& value);

// The body of a request: nothing for an empty value, else the compact text (object members
// in name order, reals with 17 significant digits, non-ASCII escaped, no comments) followed
// by one "\n".
std::vector<std::uint8_t> writeBody(const Json::Value& value);

// Reads one JSON value from the start of `bytes`: comments are allowed, any value may be
// the root and what follows the value is not read; trailing commas, single quotes, numeric
// keys and special floats are not JSON here. False, leaving `value` as it was, for an empty or
// malformed text and for nesting deeper than 1000.
bool parseBody(const std::uint8_t* bytes, std::size_t size, Json::Value& value);

}}}} // namespace kova::robot_platforms::detail::rest
