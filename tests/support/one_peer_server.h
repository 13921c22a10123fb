#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <functional>
#include <thread>

namespace kova_test {

// Listens on 127.0.0.1 at a free port, accepts one connection and hands it to `serve` on a
// thread of its own. The destructor shuts the listener down, which ends an accept still
// waiting (`serve` is then not called), and joins the thread: `serve` must end by then, for
// instance once the client has closed the connection.
class OnePeerServer
{
public:
    typedef std::function<void(boost::asio::ip::tcp::socket& peer)> Serve;

    explicit OnePeerServer(Serve serve);
    ~OnePeerServer();
    OnePeerServer(const OnePeerServer&) = delete;
    OnePeerServer& operator=(const OnePeerServer&) = delete;

    std::uint16_t port() const { return port_; }

private:
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::uint16_t port_;
    std::thread thread_;
};

} // namespace kova_test
