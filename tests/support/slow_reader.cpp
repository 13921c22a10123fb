#include "slow_reader.h"

#include <boost/asio/read.hpp>

#include <sys/socket.h>

#include <vector>

namespace kova_test {

using boost::asio::ip::tcp;

SlowReader::SlowReader(std::size_t chunkBytes, std::chrono::milliseconds pause, std::size_t receiveBufferBytes)
    : acceptor_(io_, tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)),
      thread_([this, chunkBytes, pause, receiveBufferBytes]() { serve(chunkBytes, pause, receiveBufferBytes); })
{
}

SlowReader::~SlowReader()
{
    ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
    thread_.join();
}

void SlowReader::serve(std::size_t chunkBytes, std::chrono::milliseconds pause, std::size_t receiveBufferBytes)
{
    boost::system::error_code ec;
    tcp::socket peer(io_);
    acceptor_.accept(peer, ec);
    if (!ec && receiveBufferBytes > 0)
        peer.set_option(boost::asio::socket_base::receive_buffer_size(static_cast<int>(receiveBufferBytes)), ec);
    std::vector<char> buffer(chunkBytes);
    while (!ec) {
        boost::asio::read(peer, boost::asio::buffer(buffer), ec);
        std::this_thread::sleep_for(pause);
    }
}

} // namespace kova_test
