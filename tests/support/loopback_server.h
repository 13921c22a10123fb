#pragma once

// The frame of the fakes' loopback servers: an io_context run on a thread of its own, and
// an acceptor listening on 127.0.0.1.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <thread>

namespace kova_test {

class LoopbackServer
{
public:
    // Listens on 127.0.0.1 at `port` (0: a free port is picked); throws
    // boost::system::system_error when the port is taken.
    explicit LoopbackServer(std::uint16_t port);
    // Stops as `stop` does.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Runs the io_context on the server's thread (once the first accept is under way).
    void start();
    // Stops the io_context and joins its thread; the owner calls it before it destroys
    // anything that the handlers use.
    void stop();

    boost::asio::io_context& io() { return io_; }
    boost::asio::ip::tcp::acceptor& acceptor() { return acceptor_; }
    std::uint16_t port() const { return port_; }

private:
    boost::asio::io_context io_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

// Ends a connection: aborted (the peer sees a reset) when `reset`, else shut down first;
// then closed. Errors are ignored.
void endConnection(boost::asio::ip::tcp::socket& socket, bool reset);

} // namespace kova_test
