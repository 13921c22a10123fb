#pragma once

#include <kova/system/util/https_client.h>

#include <curl/curl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

class TessaroHttpsConnectionHandler;

// The transport under the agent platform's HTTPS connection.
typedef kova::system::util::HttpsClient<TessaroHttpsConnectionHandler> TessaroHttpsTransport;

// Forwards every finished transfer to the connection it belongs to; a transport that is no
// connection gets nothing. No state: the transport makes one per transfer.
class TessaroHttpsConnectionHandler
{
public:
    void operator()(const TessaroHttpsTransport::ClientPtr& client, std::uint32_t requestId,
                    CURLcode transferResult, long statusCode, const std::string& statusLine,
                    const std::vector<std::string>& headerLines,
                    TessaroHttpsTransport::Bytes&& body) const;
};

}}} // namespace kova::robot_platforms::detail
