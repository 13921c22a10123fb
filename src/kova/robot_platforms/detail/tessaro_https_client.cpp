#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include <kova/system/serialization/buffer_stream_adaptor.h>

#include <boost/asio/error.hpp>
#include <boost/make_shared.hpp>

#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

TessaroHttpsRequestPtr requestWithBody(const std::string& method, const std::string& path,
                                       TessaroHttpsRequest::Bytes body)
{
    TessaroHttpsRequestPtr request =
        boost::make_shared<TessaroHttpsRequest>(method, TessaroHttpsClient::kUriPrefix + path);
    TessaroHttpsRequest::Headers headers;
    headers["Accept"] = std::string(TessaroHttpsClient::kAcceptValue);
    request->setHeaders(headers);
    request->setBody(std::move(body));
    return request;
}

} // namespace

const char* const TessaroHttpsClient::kUriPrefix = "/tessaro/";
const char* const TessaroHttpsClient::kAcceptValue = "application/vnd.quorvik.cloud.version+json";

TessaroHttpsClient::TessaroHttpsClient()
    : connection_(boost::make_shared<TessaroHttpsConnection>())
    , connected_(false)
    , refused_(false)
{
}

TessaroHttpsClient::~TessaroHttpsClient()
{
    // The worker holds the connection too: without this it would outlive the client.
    connection_->stop();
}

void TessaroHttpsClient::connect(const std::string& host, int port)
{
    if (connected_ || refused_)
        return;
    if (host.empty() || port < 1 || port > 65535) {
        refused_ = true;
        return;
    }
    connection_->setHost(host, port);
    connection_->start();
    connected_ = true;
}

void TessaroHttpsClient::disconnect() { connection_->stop(); }

TessaroHttpsRequestPtr TessaroHttpsClient::buildRequest(const std::string& method, const std::string& path,
                                                        const Json::Value& body)
{
    return requestWithBody(method, path, rest::writeBody(body));
}

TessaroHttpsRequestPtr TessaroHttpsClient::buildRequest(const std::string& method, const std::string& path,
                                                        const MapPackage& body)
{
    TessaroHttpsRequest::Bytes bytes;
    system::serialization::BufferStreamAdaptor stream(bytes);
    // The writer's result is not looked at: a map it cannot write still leaves the
    // package's leading fields.
    MapPackage(body).writeToStream(stream);
    return requestWithBody(method, path, std::move(bytes));
}

void TessaroHttpsClient::onResponse(VoidCompletion handler, const boost::system::error_code& ec,
                                    const TessaroHttpsRequest& /*request*/, const TessaroHttpsResponse& response)
{
    handler(rest::decodeVoidReply(replyOf(ec, response)));
}

void TessaroHttpsClient::sendRequest(const std::string& method, const std::string& path, const Json::Value& body,
                                     VoidCompletion handler)
{
    send(buildRequest(method, path, body),
                             [handler](const boost::system::error_code& ec, const TessaroHttpsRequest& sent,
                                       const TessaroHttpsResponse& response) {
                                 onResponse(handler, ec, sent, response);
                             });
}

void TessaroHttpsClient::sendRequest(const std::string& method, const std::string& path, const MapPackage& body,
                                     Completion<bool> handler)
{
    send(buildRequest(method, path, body),
                             [handler](const boost::system::error_code& ec, const TessaroHttpsRequest& sent,
                                       const TessaroHttpsResponse& response) {
                                 onResponse<bool>(handler, ec, sent, response);
                             });
}

void TessaroHttpsClient::sendMotionRequest(const std::string& method, const std::string& path,
                                           const Json::Value& body, Completion<objects::MoveActionInfo> handler)
{
    send(buildRequest(method, path, body), [handler](const boost::system::error_code& ec, const TessaroHttpsRequest&,
                                                     const TessaroHttpsResponse& response) {
        rest::Decoded<objects::MoveActionInfo> decoded = rest::decodeStartedAction(replyOf(ec, response));
        handler(decoded.code, std::move(decoded.value));
    });
}

void TessaroHttpsClient::send(const TessaroHttpsRequestPtr& request, TessaroHttpsConnection::Completion completion)
{
    if (connected_)
        connection_->sendRequest(request, std::move(completion));
    else
        completion(refused_ ? boost::asio::error::invalid_argument : boost::asio::error::operation_aborted, *request,
                   TessaroHttpsResponse());
}

rest::Reply TessaroHttpsClient::replyOf(const boost::system::error_code& ec, const TessaroHttpsResponse& response)
{
    // libcurl reports a header block cut off mid-line as a success: without the status line
    // of a whole block the reply is as incomplete as a closed connection's.
    const bool completed = response.transferResult() == CURLE_OK && !response.statusLine().empty();
    return rest::Reply{ec, completed, response.statusCode(), &response.body()};
}

}}} // namespace kova::robot_platforms::detail
