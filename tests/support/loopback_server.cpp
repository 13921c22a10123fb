/*
 * Listens from construction on, so clients can already connect before start; handlers run on the
 * single thread between start and stop.
 */
#include "support/loopback_server.h"

namespace kova_test {

using boost::asio::ip::tcp;

LoopbackServer::LoopbackServer(std::uint16_t port) : work_(io_.get_executor()), acceptor_(io_)
{
    tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen();
    // Read back from the socket, because a requested port 0 has been replaced by the kernel's
    // pick.
    port_ = acceptor_.local_endpoint().port();
}

LoopbackServer::~LoopbackServer() { stop(); }

void LoopbackServer::start()
{
    thread_ = std::thread([this]() { io_.run(); });
}

void LoopbackServer::stop()
{
    io_.stop();
    // False when start was never called or an earlier stop has joined, so the destructor can stop
    // again.
    if (thread_.joinable())
        thread_.join();
}

void endConnection(tcp::socket& socket, bool reset)
{
    boost::system::error_code ignored;
    if (reset)
        socket.set_option(tcp::socket::linger(true, 0), ignored);
    else
        socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

} // namespace kova_test
