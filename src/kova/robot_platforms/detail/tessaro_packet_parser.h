#pragma once

#include <json/value.h>

namespace kova { namespace robot_platforms { namespace detail {

// The deepest nesting of arrays and objects a packet may have.
const int kMaxPacketDepth = 1000;

// Parses the JSON text of one packet into `root`, accepting what Json::Reader accepts (its
// comments, its lenient numbers, anything after the first value ignored) and giving the same
// values. A string without escapes is copied once, from the text into its value: jsoncpp's
// reader decodes every string into a temporary first, so a large reply would be held three
// times. Nesting deeper than kMaxPacketDepth fails. False for a text that is not JSON; `root`
// then holds what was read before the fault.
bool parsePacket(const char* begin, const char* end, Json::Value& root);

}}} // namespace kova::robot_platforms::detail
