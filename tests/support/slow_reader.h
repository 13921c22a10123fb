#pragma once

#include "support/one_peer_server.h"

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace kova_test {

// Accepts one connection on 127.0.0.1 and reads it slowly, `chunkBytes` at a time with a
// pause after each, until the client closes it; answers nothing. A non-zero
// `receiveBufferBytes` shrinks the socket's receive buffer, so that the kernel takes up
// less of what the sender writes.
class SlowReader
{
public:
    SlowReader(std::size_t chunkBytes, std::chrono::milliseconds pause, std::size_t receiveBufferBytes = 0);

    std::uint16_t port() const { return server_.port(); }

private:
    OnePeerServer server_;
};

} // namespace kova_test
