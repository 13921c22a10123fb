#pragma once

#include <kova/robot_platforms/detail/rest/json_body.h>
#include <kova/robot_platforms/detail/rest/reply_decoding.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>
#include <kova/robot_platforms/detail/tessaro_https_connection.h>
#include <kova/robot_platforms/objects/map_package.h>

#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/system/error_code.hpp>
#include <json/value.h>

#include <string>
#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

// The client of the robot's agent service over REST: every operation is one HTTP request
// through the client's one TessaroHttpsConnection, made by `sendRequest` and answered by
// `onResponse`, the decoder of the operation's result type.
//
// An operation encodes its arguments with rest::toJson (the REST forms where a type has one,
// the protocol forms otherwise), puts any caller's text that goes into its path through
// rest::encodePath, and calls
//   sendRequest(method, path, body, completion);   // Completion<T> (T deduced) or VoidCompletion
// which returns at once; the completion runs later, exactly once, on the transport's worker
// (or at once on the caller's thread for a request the connection fails before sending).
// Request: method as given, URI "/tessaro/" + path, the one header "Accept", and the body
// written by rest::writeBody (none for null, [] and {}) whatever the method. Reply: the
// codes of rest/reply_decoding.h.
//
// The operations of the asynchronous client interface are to be added as public members (or
// overrides, once the class derives from TessaroAsyncClient), each building its body and
// path and calling one sendRequest; connect and disconnect are the plain forms so far.
//
// Thread-safety: operations may be called from any thread; the client keeps no state of its
// own beyond the connection, which guards its table. Neither copied nor assigned; held by
// boost::shared_ptr.
class TessaroHttpsClient : private boost::noncopyable
{
public:
    template <class T>
    using Completion = TessaroAsyncClient::Completion<T>;
    typedef TessaroAsyncClient::VoidCompletion VoidCompletion;
    typedef objects::MapPackage MapPackage;

    static const char* const kUriPrefix;    // "/tessaro/"
    static const char* const kAcceptValue;  // "application/vnd.quorvik.cloud.version+json"

    // Creates the connection; the transport is not started.
    TessaroHttpsClient();
    // Stops the transport, which completes every request still pending with
    // operation_aborted.
    virtual ~TessaroHttpsClient();

    // Stores host and port for every URL and starts the transport; sends nothing.
    void connect(const std::string& host, int port);
    // Stops the transport, for good.
    void disconnect();

    // The request of an operation: method, URI "/tessaro/" + path (joined as they are), the
    // header "Accept" alone, and the body of `body` (rest::writeBody).
    static TessaroHttpsRequestPtr buildRequest(const std::string& method, const std::string& path,
                                               const Json::Value& body);
    // The same with the package's stream form as body (whatever its writer managed to write).
    static TessaroHttpsRequestPtr buildRequest(const std::string& method, const std::string& path,
                                               const MapPackage& body);

    // The decoder of result type T (the JSON results, bool and Map): hands `handler` the
    // code and result of the reply, once.
    template <class T>
    static void onResponse(Completion<T> handler, const boost::system::error_code& ec,
                           const TessaroHttpsRequest& request, const TessaroHttpsResponse& response);
    // The decoder of operations without a result.
    static void onResponse(VoidCompletion handler, const boost::system::error_code& ec,
                           const TessaroHttpsRequest& request, const TessaroHttpsResponse& response);

protected:
    // Sends the request of an operation with result type T and binds T's decoder.
    template <class T>
    void sendRequest(const std::string& method, const std::string& path, const Json::Value& body,
                     Completion<T> handler);
    void sendRequest(const std::string& method, const std::string& path, const Json::Value& body,
                     VoidCompletion handler);
    // The map upload: the package's stream form as body, answered by the bool decoder.
    void sendRequest(const std::string& method, const std::string& path, const MapPackage& body,
                     Completion<bool> handler);

    // What the decoders read of a response.
    static rest::Reply replyOf(const boost::system::error_code& ec, const TessaroHttpsResponse& response);

private:
    boost::shared_ptr<TessaroHttpsConnection> connection_;
};

template <class T>
void TessaroHttpsClient::onResponse(Completion<T> handler, const boost::system::error_code& ec,
                                    const TessaroHttpsRequest& /*request*/, const TessaroHttpsResponse& response)
{
    rest::Decoded<T> decoded = rest::decodeReply<T>(replyOf(ec, response));
    handler(decoded.code, std::move(decoded.value));
}

template <class T>
void TessaroHttpsClient::sendRequest(const std::string& method, const std::string& path, const Json::Value& body,
                                     Completion<T> handler)
{
    TessaroHttpsRequestPtr request = buildRequest(method, path, body);
    connection_->sendRequest(request, [handler](const boost::system::error_code& ec, const TessaroHttpsRequest& sent,
                                                const TessaroHttpsResponse& response) {
        onResponse<T>(handler, ec, sent, response);
    });
}

}}} // namespace kova::robot_platforms::detail
