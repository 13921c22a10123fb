/*
 * Serves a single client with blocking calls on a background thread, so the io_context is never
 * run.
 */
#include "support/one_peer_server.h"

#include <sys/socket.h>

#include <utility>

namespace kova_test {

using boost::asio::ip::tcp;

// Members initialize in declaration order: the thread comes last and finds the acceptor listening.
OnePeerServer::OnePeerServer(Serve serve)
    : acceptor_(io_, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)),
      port_(acceptor_.local_endpoint().port()),
      thread_([this, serve = std::move(serve)]() {
          boost::system::error_code ec;
          tcp::socket peer(io_);
          acceptor_.accept(peer, ec);
          if (!ec)
              serve(peer);
      })
{
}

OnePeerServer::~OnePeerServer()
{
    ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
    thread_.join();
}

} // namespace kova_test
