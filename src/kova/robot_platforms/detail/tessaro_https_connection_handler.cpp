#include <kova/robot_platforms/detail/tessaro_https_connection_handler.h>

#include <kova/robot_platforms/detail/tessaro_https_connection.h>

#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

void TessaroHttpsConnectionHandler::operator()(const TessaroHttpsTransport::ClientPtr& client,
                                               std::uint32_t requestId, CURLcode transferResult,
                                               long statusCode, const std::string& statusLine,
                                               const std::vector<std::string>& headerLines,
                                               TessaroHttpsTransport::Bytes&& body) const
{
    const boost::shared_ptr<TessaroHttpsConnection> connection =
        boost::dynamic_pointer_cast<TessaroHttpsConnection>(client);
    if (connection)
        connection->onResponse(requestId, transferResult, statusCode, statusLine, headerLines, std::move(body));
}

}}} // namespace kova::robot_platforms::detail
