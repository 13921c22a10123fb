#include "stalled_listener.h"

#include <sys/socket.h>

namespace kova_test {

using boost::asio::ip::tcp;

StalledListener::StalledListener() : acceptor_(io_)
{
    tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), 0);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(0);
    port_ = acceptor_.local_endpoint().port();
    tcp::endpoint target(endpoint.address(), port_);
    for (int i = 0; i < 4; ++i) {
        fillers_.emplace_back(io_);
        tcp::socket& filler = fillers_.back();
        filler.open(tcp::v4());
        filler.non_blocking(true);
        // The system call itself: asio's connect would wait for the handshake.
        ::connect(filler.native_handle(), target.data(), static_cast<socklen_t>(target.size()));
    }
}

std::uint16_t closedPort()
{
    // Bound and never listening, for the life of the process: a port given back would be
    // free for any socket to take, a listener of a test running beside this one or the
    // connecting socket itself (a connect from a port to itself succeeds).
    static boost::asio::io_context io;
    static const tcp::socket held = [] {
        tcp::socket socket(io, tcp::v4());
        socket.bind(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0));
        return socket;
    }();
    return held.local_endpoint().port();
}

} // namespace kova_test
