#pragma once

// A scriptable fake of the robot controller for loopback tests.
//
//   kova_test::FakeController fake;                    // listens on 127.0.0.1, port picked
//   fake.answer("getpose", FakeReply::result(pose));   // next "getpose" gets this result
//   client.connect("127.0.0.1", fake.port(), ...);
//   ASSERT_TRUE(fake.waitForRequests(1));
//   EXPECT_EQ(fake.requests()[0].command, "getpose");
//
// Every request (a frame ending in "\r\n\r\n") is recorded and answered by the first match
// of: a reply queued with `answer` for its command (first in, first out), then the responder
// set with `respond`, then nothing (no answer). Requests are handled on the fake's own
// thread; the observers below may be called from any thread.

#include <json/value.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kova_test {

// One request as the fake received it. A frame that is not a JSON object is recorded with
// its text alone.
struct FakeRequest
{
    std::string command;
    Json::Value args;
    std::uint32_t requestId = 0;
    std::string text; // the frame's bytes, without the delimiter
};

// What the fake does for one request.
class FakeReply
{
public:
    // {"request_id":<the request's id>,"result":<result>} followed by "\r\n\r\n".
    static FakeReply result(const Json::Value& result);
    // Exactly these bytes.
    static FakeReply raw(const std::string& bytes);
    // Nothing is written.
    static FakeReply none();
    // The connection is shut down and closed.
    static FakeReply close();
    // The connection is aborted (the peer sees a reset).
    static FakeReply reset();

    // Carries this identifier in place of the request's (result replies only).
    FakeReply& withRequestId(std::uint32_t requestId);
    // Acts after the delay; later requests are answered meanwhile, so replies can overtake.
    FakeReply& delayed(std::chrono::milliseconds delay);
    // Written in pieces of `chunkSize` bytes, one piece per millisecond. Other replies due
    // meanwhile may land between the pieces: do not mix with concurrent traffic.
    FakeReply& split(std::size_t chunkSize);
    // Kept back and written in one write together with the next reply that is not held.
    FakeReply& held();

    // The bytes of this reply for a request with `requestId` (empty unless result or raw).
    std::string bytesFor(std::uint32_t requestId) const;

    enum class Kind { Bytes, None, Close, Reset };
    Kind kind() const { return kind_; }
    std::chrono::milliseconds delay() const { return delay_; }
    std::size_t chunkSize() const { return chunkSize_; }
    bool isHeld() const { return held_; }

private:
    Kind kind_ = Kind::None;
    bool isResult_ = false;
    std::string resultText_; // compact JSON of the result
    std::string raw_;
    bool hasRequestId_ = false;
    std::uint32_t requestId_ = 0;
    std::chrono::milliseconds delay_{0};
    std::size_t chunkSize_ = 0;
    bool held_ = false;
};

class FakeController
{
public:
    // Replies for one request, in order (empty: no answer).
    using Responder = std::function<std::vector<FakeReply>(const FakeRequest&)>;

    // Listens on 127.0.0.1 at `port` (0: a free port is picked); throws
    // boost::system::system_error when the port is taken.
    explicit FakeController(std::uint16_t port = 0);
    ~FakeController();
    FakeController(const FakeController&) = delete;
    FakeController& operator=(const FakeController&) = delete;

    std::uint16_t port() const;

    // Queues a one-shot reply for the next request carrying `command`.
    void answer(const std::string& command, FakeReply reply);
    // Answers every request that has no queued reply.
    void respond(Responder responder);

    // Acts on the latest accepted connection now (see waitForConnections); nothing without one.
    void write(const std::string& bytes);
    void closeConnection();
    void resetConnection();

    std::vector<FakeRequest> requests() const;
    std::string received() const; // every byte received, over all connections
    std::size_t connectionCount() const; // connections accepted so far
    bool waitForRequests(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool waitForConnections(std::size_t count,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    bool waitForReceived(std::size_t byteCount,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Waits until the latest connection was closed by the client.
    bool waitForPeerClose(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// The frame of a response: compact JSON of {"request_id","result"} and the packet delimiter.
std::string responseFrame(std::uint32_t requestId, const Json::Value& result);
// The same around the compact text of the result: members in name order, written the same
// alone as nested.
std::string responseFrameAround(std::uint32_t requestId, const std::string& resultText);

} // namespace kova_test
