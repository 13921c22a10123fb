#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <vector>

namespace kova_test {

// A listener on 127.0.0.1 that never accepts and whose backlog is already full, so a
// further connect to its port stays pending (the kernel drops the handshake).
class StalledListener
{
public:
    StalledListener();
    std::uint16_t port() const { return port_; }

private:
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::vector<boost::asio::ip::tcp::socket> fillers_;
    std::uint16_t port_ = 0;
};

// A port on 127.0.0.1 where nothing listens, so a connect to it is refused. The same port
// on every call: it stays bound, and so reserved, until the process ends.
std::uint16_t closedPort();

} // namespace kova_test
