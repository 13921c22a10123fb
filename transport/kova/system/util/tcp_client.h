#pragma once

#include <boost/array.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/system/error_code.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>
#include <boost/weak_ptr.hpp>

#include <kova/system/detail/ending_threads.h>
#include <kova/system/util/reply_pace.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// An asynchronous TCP client that makes one outgoing connection, with its own io_context
// and one I/O thread ("TcpClient") that runs it.
//
// Thread-safety: connect, startIoThread, send, disconnect and joinIoThread may be called
// from any thread. The resolver and the socket are used on the I/O thread only: those calls
// post their work to it. Every handler event runs on the I/O thread with no lock of the
// client held; a caller may hold its own lock while calling connect or send.
//
// Always owned by boost::shared_ptr: pending operations hold a reference. The I/O thread
// holds the io_context only, so it may outlive the client and the last reference may go on
// it. The owner calls connect, then startIoThread (an owner with timers may start it
// earlier); the thread runs until the link has ended, or until disconnect or destruction
// when the client never connected. disconnect ends a resolve, a connect attempt or an open
// link; before connect it ends the client for good. Once the link has ended, the process's
// exit waits for the I/O thread to end, for a bounded time (EndingThreads).
template <class Handler, std::size_t BufferSize>
class TcpClient : public boost::enable_shared_from_this<TcpClient<Handler, BufferSize>>,
                  private boost::noncopyable
{
public:
    typedef boost::asio::ip::tcp::resolver::results_type::const_iterator EndpointIterator;
    typedef boost::shared_ptr<TcpClient> ClientPtr;

    // What send did with the bytes.
    enum SendResult {
        Queued,    // queued for writing
        LinkDown,  // the link has failed or was closed: dropped
        OverBound  // they would take the bytes held (queuedBytes) past the send bound: dropped
    };

    // The events of one client, raised on its I/O thread. A handler copies what it keeps of
    // received data before returning: the buffer is reused by the next read.
    class ITcpClientHandler
    {
    public:
        virtual ~ITcpClientHandler() {}
        virtual void onResolved(ClientPtr client, EndpointIterator first, EndpointIterator end) = 0;
        virtual void onResolveFailed(ClientPtr client, const boost::system::error_code& ec) = 0;
        virtual void onConnected(ClientPtr client, EndpointIterator endpoint) = 0;
        // The last endpoint failed too (or the attempt was ended by disconnect).
        virtual void onConnectFailed(ClientPtr client, const boost::system::error_code& ec) = 0;
        virtual void onSendFailed(ClientPtr client, const boost::system::error_code& ec) = 0;
        // A write finished and nothing else is queued.
        virtual void onSendCompleted(ClientPtr client) = 0;
        virtual void onReceiveFailed(ClientPtr client, const boost::system::error_code& ec) = 0;
        virtual void onDataReceived(ClientPtr client, const std::uint8_t* data, std::size_t size) = 0;
        // Never raised by TcpClient itself.
        virtual void onConnectionLost(ClientPtr client) = 0;
    };

    // Ignores every event; handlers derive from it and override what they need.
    class EmptyTcpClientHandler : public ITcpClientHandler
    {
    public:
        void onResolved(ClientPtr, EndpointIterator, EndpointIterator) override {}
        void onResolveFailed(ClientPtr, const boost::system::error_code&) override {}
        void onConnected(ClientPtr, EndpointIterator) override {}
        void onConnectFailed(ClientPtr, const boost::system::error_code&) override {}
        void onSendFailed(ClientPtr, const boost::system::error_code&) override {}
        void onSendCompleted(ClientPtr) override {}
        void onReceiveFailed(ClientPtr, const boost::system::error_code&) override {}
        void onDataReceived(ClientPtr, const std::uint8_t*, std::size_t) override {}
        void onConnectionLost(ClientPtr) override {}
    };

    // Makes the handler (new Handler); starts nothing.
    TcpClient();
    // Joins the I/O thread (or detaches it when run on that thread), deletes the handler.
    virtual ~TcpClient();

    // Starts resolving host and port (all matching addresses) and then connecting to the
    // endpoints in turn. False, with no effect, unless this is the client's first connect
    // and disconnect has not been called. An empty host or a port outside 1 to 65535 fails
    // the client at once, nothing resolved and nothing sent: onConnectFailed with
    // invalid_argument is raised once the I/O thread runs.
    bool connect(const std::string& host, int port);
    // Starts the I/O thread unless one was started already and has not been joined.
    void startIoThread();
    // Queues bytes for writing; bytes queued while a write is under way go out together as
    // the next write, in call order. Bytes sent before the link is up wait for it. Nothing
    // is queued unless the result is Queued.
    SendResult send(const std::vector<std::uint8_t>& bytes);
    // As above; the buffer is taken over, uncopied.
    SendResult send(std::vector<std::uint8_t>&& bytes);
    // The most bytes that queuedBytes may reach; unbounded at construction.
    void setSendBound(std::size_t bytes);
    // The bytes handed to send and still held: queued, or in a write under way until the
    // buffer that holds them is released (once its last byte is written).
    std::size_t queuedBytes();
    // Ends the attempt or the link: cancels a resolve or connect in progress, or shuts the
    // socket down and closes it. Does not wait. Before connect: onConnectFailed with
    // operation_aborted is raised once the I/O thread runs, and connect is refused.
    void disconnect();
    // Joins the I/O thread; does nothing on the I/O thread itself.
    void joinIoThread();
    // For handlers that set socket options; only to be used on the I/O thread.
    boost::asio::ip::tcp::socket& socket() { return socket_; }

protected:
    // For owners that run their own timers on the I/O thread. Pending work on it keeps the
    // I/O thread alive: an owner ends its timers when the link fails.
    boost::asio::io_context& ioContext() { return *io_; }

private:
    enum State { Idle = 0, Resolving = 1, Connecting = 2, Connected = 3, Failed = -1 };

    typedef std::vector<std::uint8_t> Bytes;
    // The most buffers one write gathers.
    static constexpr std::size_t kGatherLimit = 64;

    static void runIoThread(boost::asio::io_context& io, const ReplyPace& pace,
                            const boost::weak_ptr<TcpClient>& weakSelf);
    // io.run(); after each handler, while the link's recent replies came within kIoSpinLimit,
    // it polls that long for the next one before it blocks again.
    static void runBusy(boost::asio::io_context& io, const ReplyPace& pace);
    int state();
    void setState(int state);
    bool stopRequested();

    void startResolve(const std::string& host, const std::string& service);
    void handleResolve(const boost::system::error_code& ec,
                       const boost::asio::ip::tcp::resolver::results_type& results);
    void connectNext();
    void handleConnect(const boost::system::error_code& ec);
    void failConnect(const boost::system::error_code& ec);

    void readSome();
    void handleRead(const boost::system::error_code& ec, std::size_t n);
    // The error a failed operation reports: operation_aborted once disconnect was called,
    // so that the peer's reaction to a local shut-down is not taken for its cause.
    boost::system::error_code causeOf(const boost::system::error_code& ec);

    // Queues *adoptable (which holds `bytes`) or, without one, a copy of `bytes`; starts a
    // write unless one is under way.
    SendResult queueBytes(const Bytes& bytes, Bytes* adoptable);
    void startSend();
    void writeQueued();
    void writeSome();
    void handleWrite(const boost::system::error_code& ec, std::size_t n);
    void failSends();

    void closeSocket();
    void failLink(const boost::system::error_code& ec);

    boost::shared_ptr<boost::asio::io_context> io_; // shared with the I/O thread
    boost::shared_ptr<ReplyPace> pace_;      // shared with the I/O thread
    boost::thread ioThread_;                 // guarded by stateMutex_
    boost::asio::ip::tcp::resolver resolver_;
    boost::asio::ip::tcp::socket socket_;
    EndpointIterator currentEndpoint_;       // I/O thread only
    EndpointIterator endEndpoint_;           // I/O thread only

    boost::mutex stateMutex_;
    int state_;                              // State; guarded by stateMutex_
    bool stopping_;                          // disconnect was called; guarded by stateMutex_
    Handler* handler_;
    // Its I/O threads, which the process's exit waits for once the link has ended.
    boost::shared_ptr<kova::system::detail::EndingThreads> ioThreads_;

    boost::mutex sendMutex_;
    bool sending_;                           // a write is queued or under way; sendMutex_
    bool sendsFailed_;                       // the link is gone: sends are dropped; sendMutex_
    // Keeps the I/O thread running until the link has ended; sendMutex_
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    std::deque<Bytes> queued_;               // one buffer per send; sendMutex_
    std::size_t heldBytes_;                  // of queued_ and inFlight_; sendMutex_
    std::size_t sendBound_;                  // sendMutex_
    std::deque<Bytes> inFlight_;             // the write under way; I/O thread only
    std::size_t sentCount_;                  // of inFlight_.front(); I/O thread only
    std::vector<boost::asio::const_buffer> gather_; // I/O thread only

    bool receiveFailed_;                     // onReceiveFailed was raised; I/O thread only
    boost::array<std::uint8_t, BufferSize> receiveBuffer_;
};

}}} // namespace kova::system::util

#include <kova/system/util/tcp_client.ipp>
