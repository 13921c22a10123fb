#include <kova/robot_platforms/detail/tessaro_tcp_connection_handler.h>

#include <kova/robot_platforms/detail/tessaro_packet_parser.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection_log.h>
#include <kova/system/util/log_level.h>

#include <boost/pointer_cast.hpp>
#include <boost/system/error_code.hpp>
#include <json/value.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

TessaroTcpConnectionHandler::TessaroTcpConnectionHandler() : scanFrom_(0)
{
    buffer_.reserve(kInitialBufferBytes);
}

boost::shared_ptr<TessaroTcpConnection> TessaroTcpConnectionHandler::getConnection(const ClientPtr& client)
{
    return boost::dynamic_pointer_cast<TessaroTcpConnection>(client);
}

void TessaroTcpConnectionHandler::onResolveFailed(ClientPtr client, const boost::system::error_code& ec)
{
    if (boost::shared_ptr<TessaroTcpConnection> connection = getConnection(client))
        connection->onConnectError(ec);
}

void TessaroTcpConnectionHandler::onConnected(ClientPtr client, EndpointIterator)
{
    boost::system::error_code ignored;
    client->socket().set_option(boost::asio::ip::tcp::no_delay(true), ignored);
    if (boost::shared_ptr<TessaroTcpConnection> connection = getConnection(client))
        connection->onConnected();
}

void TessaroTcpConnectionHandler::onConnectFailed(ClientPtr client, const boost::system::error_code& ec)
{
    if (boost::shared_ptr<TessaroTcpConnection> connection = getConnection(client))
        connection->onConnectError(ec);
}

void TessaroTcpConnectionHandler::onSendFailed(ClientPtr client, const boost::system::error_code& ec)
{
    if (boost::shared_ptr<TessaroTcpConnection> connection = getConnection(client))
        connection->onDisconnected(ec);
}

void TessaroTcpConnectionHandler::onReceiveFailed(ClientPtr client, const boost::system::error_code& ec)
{
    if (boost::shared_ptr<TessaroTcpConnection> connection = getConnection(client))
        connection->onDisconnected(ec);
}

void TessaroTcpConnectionHandler::onConnectionLost(ClientPtr client)
{
    if (boost::shared_ptr<TessaroTcpConnection> connection = getConnection(client))
        connection->onConnectionLost();
}

void TessaroTcpConnectionHandler::onDataReceived(ClientPtr client, const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    if (size > kMaxAccumulatedBytes - buffer_.size()) {
        tessaroTcpConnectionHandlerLogger().error("Received more than %zu bytes without a packet delimiter, closing the connection",
                     kMaxAccumulatedBytes);
        buffer_.clear();
        buffer_.shrink_to_fit();
        scanFrom_ = 0;
        if (boost::shared_ptr<TessaroTcpConnection> connection = getConnection(client))
            connection->onDisconnected(boost::system::errc::make_error_code(boost::system::errc::message_size));
        if (client)
            client->disconnect();
        return;
    }
    reserveFor(size);
    buffer_.insert(buffer_.end(), data, data + size);
    splitPackets(client);
}

void TessaroTcpConnectionHandler::reserveFor(std::size_t more)
{
    const std::size_t needed = buffer_.size() + more;
    if (needed <= buffer_.capacity())
        return;
    std::size_t capacity = std::max(needed, 2 * buffer_.capacity());
    if (capacity > kMaxAccumulatedBytes / 8)
        capacity = kMaxAccumulatedBytes;
    buffer_.reserve(capacity);
}

void TessaroTcpConnectionHandler::splitPackets(const ClientPtr& client)
{
    const std::size_t size = buffer_.size();
    std::size_t start = 0;
    std::size_t i = std::max(scanFrom_, start);
    const std::uint8_t* bytes = buffer_.data();
    while (size - i >= kDelimiterSize) {
        const void* found = std::memchr(bytes + i, kDelimiter[0], size - i - kDelimiterSize + 1);
        if (!found)
            break;
        i = static_cast<const std::uint8_t*>(found) - bytes;
        if (std::memcmp(bytes + i, kDelimiter, kDelimiterSize) != 0) {
            ++i;
            continue;
        }
        onPacket(client, start, i - start);
        start = i + kDelimiterSize;
        i = start;
    }
    // No delimiter starts before the last three bytes of what is left.
    std::size_t resume = size >= kDelimiterSize - 1 ? size - (kDelimiterSize - 1) : 0;
    scanFrom_ = std::max(resume, start) - start;
    if (start > 0 && buffer_.capacity() > kInitialBufferBytes && size - start <= kInitialBufferBytes) {
        // A large message was handled: what is left moves to a buffer of the initial size.
        Buffer rest;
        rest.reserve(kInitialBufferBytes);
        rest.assign(buffer_.begin() + static_cast<std::ptrdiff_t>(start), buffer_.end());
        buffer_.swap(rest);
    } else if (start == size) {
        buffer_.clear();
    } else if (start > 0) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start));
    }
}

void TessaroTcpConnectionHandler::onPacket(const ClientPtr& client, std::size_t offset, std::size_t length)
{
    const char* begin = reinterpret_cast<const char*>(buffer_.data()) + offset;
    if (tessaroTcpConnectionLogs(system::util::log_level::debug))
        tessaroTcpConnectionHandlerLogger().debug("Recevied response: %s", std::string(begin, length).c_str());
    Json::Value value;
    bool parsed = false;
    try {
        parsed = parsePacket(begin, begin + length, value);
    } catch (const std::exception&) {
        parsed = false;
    }
    if (!parsed) {
        if (tessaroTcpConnectionLogs(system::util::log_level::warn))
            tessaroTcpConnectionHandlerLogger().warn("Received corrupted response: %s",
                                                     std::string(begin, length).c_str());
        return;
    }
    if (boost::shared_ptr<TessaroTcpConnection> connection = getConnection(client))
        connection->onResponse(std::move(value));
}

}}} // namespace kova::robot_platforms::detail
