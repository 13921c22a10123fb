#pragma once

#include <kova/system/util/peer_message_bound.h>

#include <cstddef>

namespace kova { namespace system { namespace util {

// What one transfer of HttpsClient may take from its peer; every field in its unit, with
// its default beside it.
struct HttpsClientLimits
{
    // The most bytes one response body may hold.
    static const std::size_t kMaxBodyBytes = kMaxPeerMessageBytes;
    // A transfer that moves less than one byte a second for this long ends; the controller
    // link's request expiry is as long.
    static const long kNoProgressSeconds = 60;
    static const long kConnectTimeoutSeconds = 60;
    // The bound of a transfer that keeps moving.
    static const long kTransferTimeoutSeconds = 500;

    std::size_t maxBodyBytes = kMaxBodyBytes;               // bytes
    long noProgressSeconds = kNoProgressSeconds;            // seconds, at least 1
    long connectTimeoutSeconds = kConnectTimeoutSeconds;    // seconds
    long transferTimeoutSeconds = kTransferTimeoutSeconds;  // seconds
};

}}} // namespace kova::system::util
