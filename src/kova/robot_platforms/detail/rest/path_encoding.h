#pragma once

#include <string>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

// A caller's text made fit to stand in a request path without changing which resource the
// path names: every byte but letters, digits, "-", ".", "_", "~" and "/" becomes "%XX"
// (upper-case hex), so slashes still separate segments. A segment "." or ".." throws
// std::invalid_argument("path segment"): it would fold the path into another resource's.
std::string encodePath(const std::string& text);

}}}} // namespace kova::robot_platforms::detail::rest
