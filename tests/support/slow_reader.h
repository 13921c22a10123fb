#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>

namespace kova_test {

// Accepts one connection on 127.0.0.1 and reads it slowly, `chunkBytes` at a time with a
// pause after each, until the client closes it; answers nothing. A non-zero
// `receiveBufferBytes` shrinks the socket's receive buffer, so that the kernel takes up
// less of what the sender writes.
class SlowReader
{
public:
    SlowReader(std::size_t chunkBytes, std::chrono::milliseconds pause, std::size_t receiveBufferBytes = 0);
    ~SlowReader();
    SlowReader(const SlowReader&) = delete;
    SlowReader& operator=(const SlowReader&) = delete;

    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

private:
    void serve(std::size_t chunkBytes, std::chrono::milliseconds pause, std::size_t receiveBufferBytes);

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::thread thread_;
};

} // namespace kova_test
