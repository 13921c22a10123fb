#pragma once

#include <kova/robot_platforms/detail/mapped_allocator.h>
#include <kova/system/util/peer_message_bound.h>
#include <kova/system/util/tcp_client.h>

#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

class TessaroTcpConnection;
class TessaroTcpConnectionHandler;

// The transport under the controller connection.
typedef kova::system::util::TcpClient<TessaroTcpConnectionHandler, 1024000> TessaroTcpTransport;

// Forwards the transport's events to the connection and cuts the received bytes into
// packets at kDelimiter, parsing each packet as JSON. Runs on the transport's I/O thread
// only, so it has no lock.
class TessaroTcpConnectionHandler : public TessaroTcpTransport::EmptyTcpClientHandler
{
public:
    typedef TessaroTcpTransport::ClientPtr ClientPtr;
    typedef TessaroTcpTransport::EndpointIterator EndpointIterator;

    // What ends every packet, both ways.
    static constexpr char kDelimiter[] = "\r\n\r\n";
    static constexpr std::size_t kDelimiterSize = sizeof(kDelimiter) - 1;
    // A peer whose unconsumed bytes pass this fails the connection.
    static const std::size_t kMaxAccumulatedBytes = system::util::kMaxPeerMessageBytes;
    // The most request bytes the link holds (a request's bytes count from when they are
    // queued until their buffer is written and released); as large as the receive cap.
    static const std::size_t kMaxQueuedBytes = system::util::kMaxPeerMessageBytes;
    // The capacity of the packet buffer at the start, and again once a larger message has
    // been handled; the larger buffer goes back to the system then.
    static constexpr std::size_t kInitialBufferBytes = 64u * 1024u;

    TessaroTcpConnectionHandler();

    void onResolveFailed(ClientPtr client, const boost::system::error_code& ec) override;
    void onConnected(ClientPtr client, EndpointIterator endpoint) override;
    void onConnectFailed(ClientPtr client, const boost::system::error_code& ec) override;
    void onSendFailed(ClientPtr client, const boost::system::error_code& ec) override;
    void onReceiveFailed(ClientPtr client, const boost::system::error_code& ec) override;
    void onDataReceived(ClientPtr client, const std::uint8_t* data, std::size_t size) override;
    void onConnectionLost(ClientPtr client) override;

    // The client as a connection; empty for any other client.
    static boost::shared_ptr<TessaroTcpConnection> getConnection(const ClientPtr& client);

    // The capacity of the packet buffer.
    std::size_t bufferCapacity() const { return buffer_.capacity(); }

private:
    // Makes room for `more` bytes (the cap is checked already): doubling up to an eighth of
    // the cap, then the cap at once, so that growing never holds two buffers near the cap.
    void reserveFor(std::size_t more);
    void splitPackets(const ClientPtr& client);
    void onPacket(const ClientPtr& client, std::size_t offset, std::size_t length);

    typedef std::vector<std::uint8_t, MappedAllocator<std::uint8_t>> Buffer;

    Buffer buffer_;
    // Where the next delimiter search starts: the bytes before it hold no delimiter start.
    std::size_t scanFrom_;
};

}}} // namespace kova::robot_platforms::detail
