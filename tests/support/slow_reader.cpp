/*
 * Drains a connection in fixed chunks on the thread of OnePeerServer, so a fast sender is held
 * back once the socket buffers fill.
 */
#include "slow_reader.h"

#include <boost/asio/read.hpp>

#include <thread>
#include <vector>

namespace kova_test {

SlowReader::SlowReader(std::size_t chunkBytes, std::chrono::milliseconds pause, std::size_t receiveBufferBytes)
    : server_([chunkBytes, pause, receiveBufferBytes](boost::asio::ip::tcp::socket& peer) {
          boost::system::error_code ec;
          if (receiveBufferBytes > 0)
              peer.set_option(boost::asio::socket_base::receive_buffer_size(static_cast<int>(receiveBufferBytes)),
                              ec);
          std::vector<char> buffer(chunkBytes);
          while (!ec) {
              // Returns without an error only when the buffer is full; a shorter last piece ends
              // the loop after its pause.
              boost::asio::read(peer, boost::asio::buffer(buffer), ec);
              std::this_thread::sleep_for(pause);
          }
      })
{
}

} // namespace kova_test
