#pragma once

#include <kova/robot_platforms/detail/request_identifiers.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection_handler.h>
#include <kova/robot_platforms/detail/tessaro_tcp_request.h>
#include <kova/robot_platforms/detail/tessaro_tcp_response.h>

#include <boost/asio/basic_waitable_timer.hpp>
#include <boost/chrono.hpp>
#include <boost/function.hpp>
#include <boost/system/error_code.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/unordered_map.hpp>
#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// Multiplexes concurrent requests over the one TCP link to the controller: numbers each
// request, keeps it until answered, sends it once the link is up, matches responses by
// identifier and maps their status to a "tessaro" error code.
//
// Thread-safety: connect and sendRequest may be called from any thread; the transport
// events run on the I/O thread. One mutex guards the table, the identifiers, the state and
// the connection's error; no completion is ever called while it is held. A completion may
// make new requests. Always owned by boost::shared_ptr.
class TessaroTcpConnection : public TessaroTcpTransport
{
public:
    // The response is the completion's to take: its result may be moved out.
    typedef boost::function<void(const boost::system::error_code&, const TessaroTcpRequest&,
                                 TessaroTcpResponse&&)>
        Completion;
    typedef boost::function<void(const boost::system::error_code&)> ConnectCallback;

    // One pending request.
    struct RequestContext
    {
        std::uint32_t requestId = 0;                        // 0 until registered
        TessaroTcpRequestPtr request;
        TessaroTcpResponsePtr response;                     // empty until answered
        boost::chrono::steady_clock::time_point createdAt;
        boost::chrono::steady_clock::time_point deadline;   // completed with "tessaro" error 1 after it
        Completion completion;
        bool sent = false;
    };

    static const std::uint32_t kDefaultTimeoutMs = 60000;
    // The most requests pending at once.
    static constexpr std::size_t kMaxPendingRequests = 65536;

    // Numbers requests from a seeded start (a multiple of 65536).
    TessaroTcpConnection();
    // Numbers requests from `firstIdentifier` on, for callers that name the identifiers.
    explicit TessaroTcpConnection(std::uint32_t firstIdentifier);
    // Completes every request still pending with operation_aborted.
    ~TessaroTcpConnection() override;

    // The first call stores the callback and starts connecting; every later call completes
    // its callback at once with "tessaro" error 2 (already connected). The caller starts the
    // I/O thread afterwards. After disconnect, the first call gets operation_aborted.
    void connect(const std::string& host, int port, ConnectCallback callback);
    // The most requests pending at once; kMaxPendingRequests at construction.
    void setPendingBound(std::size_t requests);
    // Ends the link (or the attempt) from this side: every request still pending, and every
    // later one, is completed with operation_aborted, the pending ones on the I/O thread,
    // whatever the peer still sends. Does not wait.
    void disconnect();

    // Registers a request. Connecting: it waits and is sent when the link is up, in the
    // order of registration. Connected: sent at once. Failed: completed at once, before
    // this returns, with the connection's error and a default response. A request still
    // unanswered after its time-out (default 60000 ms) is completed with "tessaro" error 1 on
    // the I/O thread, whether or not anything else is sent or the link is up (the first
    // request starts the I/O thread). A request past the pending bound, or whose bytes would
    // take those held by the transport past the send bound (kMaxQueuedBytes of the handler),
    // is completed at once with no_buffer_space, and nothing of it is sent. The completion
    // sees the request without its arguments: they are dropped once written into the wire
    // bytes.
    void sendRequest(const TessaroTcpRequestPtr& request, Completion completion);
    void sendRequest(const TessaroTcpRequestPtr& request, std::uint32_t timeoutMs,
                     Completion completion);
    void registerRequest(const RequestContext& context);

    // Transport events, on the I/O thread.
    void onConnected();
    void onConnectError(const boost::system::error_code& ec);
    void onDisconnected(const boost::system::error_code& ec);
    void onConnectionLost();
    // Takes one parsed packet; the result moves from it into the response.
    void onResponse(Json::Value&& value);
    // Fails the connection for good and completes every pending request with its error:
    // `ec` for the first failure, the first failure's error for any later one.
    void failAll(const boost::system::error_code& ec);

    // The status of a result: success unless it is an object with "code" 0 and a "codestr"
    // other than "done", then the code of that status word. A status member of a kind that
    // cannot be read gives the generic invalid_argument code.
    static boost::system::error_code statusOf(const Json::Value& result);

private:
    enum State { Connecting = 0, Connected = 1, Failed = 2 };
    typedef boost::unordered_map<std::uint32_t, RequestContext> Table;
    typedef std::vector<std::uint8_t> Bytes;
    typedef boost::asio::basic_waitable_timer<boost::chrono::steady_clock> ExpiryTimer;

    // Stores the context under a new identifier and sends it, or completes it at once when
    // the connection has failed. `head` holds its wire bytes up to the identifier, written
    // before the mutex is taken.
    void enter(RequestContext&& context, Bytes&& head);
    // Completes the head with the identifier and hands the bytes to the transport.
    TessaroTcpTransport::SendResult send(std::uint32_t requestId, Bytes&& head);
    // Completes a request whose bytes the send bound refused, unless it is completed already.
    void refuse(std::uint32_t requestId);
    // Enters the failed state for good and takes every pending request out. `cause` is the
    // connection's error: `ec` when this is the first failure, else the first one's.
    Table markFailed(const boost::system::error_code& ec, boost::system::error_code& cause);
    static void completeAll(const Table& failed, const boost::system::error_code& ec);
    // The expiry timer, on the I/O thread: armExpiry sets it for the earliest deadline unless
    // it is set for that or earlier already; handleExpiry completes the requests past their
    // deadline and sets it for the next; cancelExpiry ends it once the connection failed.
    void scheduleExpiry();
    void armExpiry();
    void handleExpiry(const boost::system::error_code& ec);
    void cancelExpiry();
    // Moves the requests whose deadline has passed out of the table (mutex held). Scans the
    // table only once the earliest deadline in it has passed.
    void takeExpired(boost::chrono::steady_clock::time_point now, std::vector<RequestContext>& expired);
    // Calls the connect callback, if any; an exception from it is logged, not passed on.
    static void report(const ConnectCallback& callback, const boost::system::error_code& ec);
    static void complete(const RequestContext& context, const boost::system::error_code& ec,
                         TessaroTcpResponse&& response);

    boost::mutex mutex_;
    RequestIdentifiers identifiers_;
    Table pending_;
    // No deadline in the table is earlier; may be earlier than all of them.
    boost::chrono::steady_clock::time_point earliestDeadline_;
    ConnectCallback connectCallback_;
    bool connectStarted_; // connect has been called (its callback may be empty)
    int state_;
    std::size_t pendingBound_;
    boost::system::error_code lastError_; // the first failure's
    ExpiryTimer expiryTimer_;                                 // I/O thread only
    boost::chrono::steady_clock::time_point expiryArmedFor_; // max when not set; I/O thread only
};

}}} // namespace kova::robot_platforms::detail
