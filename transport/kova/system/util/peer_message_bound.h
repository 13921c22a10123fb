#pragma once

#include <cstddef>

namespace kova { namespace system { namespace util {

// The most bytes one message to or from a peer may take, so that a firmware image in its
// base64 form still fits: the controller link's receive cap and send bound, and the bound
// of an HTTP response body.
constexpr std::size_t kMaxPeerMessageBytes = 256u * 1024u * 1024u;

}}} // namespace kova::system::util
