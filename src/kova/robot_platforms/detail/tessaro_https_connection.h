#pragma once

#include <kova/robot_platforms/detail/request_identifiers.h>
#include <kova/robot_platforms/detail/tessaro_https_connection_handler.h>
#include <kova/robot_platforms/detail/tessaro_https_request.h>
#include <kova/robot_platforms/detail/tessaro_https_response.h>

#include <boost/function.hpp>
#include <boost/system/error_code.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/unordered_map.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// Multiplexes the agent platform's REST requests over the HTTP transport: numbers each
// request, keeps it until its transfer ends, turns it into the transport's method, URL,
// header lines and body, and turns what came back into a response for the request's
// completion. Every request completes exactly once: with success and the response (the
// HTTP status is the decoders' business; a failed transfer has an empty status line), or
// with operation_aborted when the transport is stopped first or was stopped already. A
// reply whose body passes the transport's bound is logged at WARN, once.
//
//   auto connection = boost::make_shared<TessaroHttpsConnection>();
//   connection->setHost("https://agent.local", 8443);
//   connection->start();
//   connection->sendRequest(request, completion);   // completion runs on the worker
//   connection->stop();
//
// Thread-safety: every operation may be called from any thread. The mutex guards the
// identifiers, the table, host and port, and is taken before the transport's context lock,
// never after it. Completions run with no lock held, on the transport's worker (or, for
// requests that fail at once or at stop, on the caller's thread). Always owned by
// boost::shared_ptr.
class TessaroHttpsConnection : public TessaroHttpsTransport
{
public:
    typedef boost::function<void(const boost::system::error_code&, const TessaroHttpsRequest&,
                                 const TessaroHttpsResponse&)>
        Completion;

    // One pending request.
    struct RequestContext
    {
        std::uint32_t requestId = 0;
        TessaroHttpsRequestPtr request;
        TessaroHttpsResponsePtr response; // created empty, filled when the transfer ends
        Completion completion;            // may be empty
    };

    TessaroHttpsConnection();
    // Stops the transport, which completes what is still pending.
    ~TessaroHttpsConnection() override;

    // The host (it may carry a scheme, "http://" or "https://", which then decides between
    // HTTP and HTTPS; without one it is HTTP; any other scheme fails the transfer at once)
    // and the port, which goes into the URL when it is above 0.
    void setHost(const std::string& host, int port);

    // Registers the request under a new identifier and hands it to the transport, its body
    // moved out: the completion sees the request without a body.
    void sendRequest(const TessaroHttpsRequestPtr& request, Completion completion);

    // A finished transfer, from the transport's worker; the body moves into the response.
    // An identifier that is not pending is logged at WARN and dropped.
    void onResponse(std::uint32_t requestId, CURLcode transferResult, long statusCode,
                    const std::string& statusLine, const std::vector<std::string>& headerLines,
                    Bytes body);

    // Completes every pending request with `ec` and an empty response; their transfers,
    // if still running, end unheard.
    void failAll(const boost::system::error_code& ec);

    // The URL of `uri` at host and port: host, then ":" and the port when it is above 0,
    // then the URI, with nothing added.
    static std::string requestUrl(const std::string& host, int port, const std::string& uri);
    // One "name: value" line per header in name order; a number value as its digits.
    static std::vector<std::string> requestHeaderLines(const TessaroHttpsRequest& request);

protected:
    // Completes every request still pending with operation_aborted.
    void onStopped() override;
    // For tests: the identifier the next registration starts from.
    void setNextRequestId(std::uint32_t requestId);

private:
    typedef boost::unordered_map<std::uint32_t, RequestContext> Table;

    static void fillResponse(TessaroHttpsResponse& response, CURLcode transferResult, long statusCode,
                             const std::string& statusLine, const std::vector<std::string>& headerLines,
                             Bytes&& body);
    static void complete(const RequestContext& context, const boost::system::error_code& ec,
                         const TessaroHttpsResponse& response);

    boost::mutex mutex_;
    RequestIdentifiers identifiers_;
    Table table_;
    std::string host_;
    int port_;
};

}}} // namespace kova::robot_platforms::detail
