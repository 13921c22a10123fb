#pragma once

// A scriptable fake of the agent's REST service for loopback tests, plain HTTP or TLS.
//
//   kova_test::FakeAgent agent;                                  // 127.0.0.1, port picked
//   agent.answer("/tessaro/pose", AgentReply::ok("{\"x\":1}"));  // next request for it
//   connection->setHost(agent.url(), 0);                         // "http://127.0.0.1:<port>"
//   ... send a request for "/tessaro/pose" ...
//   ASSERT_TRUE(agent.waitForRequests(1));
//   EXPECT_EQ(agent.requests()[0].method, "GET");
//
// Connections are kept alive (HTTP/1.1); each one's requests are answered one after the
// other. A request is its request line, header lines up to the empty line and, on every
// method, as many body bytes as its Content-Length says. Every request is recorded and
// answered by the first match of: a reply queued with `answer` for its target (first in,
// first out), then the responder set with `respond`, then nothing (no answer, and nothing
// more on that connection). A request line or header block above 1 MiB, or a body above
// 64 MiB, closes its connection unrecorded.
//
// TLS: FakeAgent(AgentTls{certificate chain file, private key file}) serves TLS with that
// certificate (PEM files); url() then starts "https://".
//
// Requests are handled on the fake's own thread; the observers below may be called from
// any thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kova_test {

// One request as the fake received it.
struct AgentRequest
{
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers; // in order, values without leading blanks
    std::string body;

    // Whether a header of this name (any case) arrived, and the value of the first.
    bool hasHeader(const std::string& name) const;
    std::string header(const std::string& name) const;
};

// What the fake does for one request.
class AgentReply
{
public:
    // The status line (e.g. "HTTP/1.1 404 Not Found"), the header lines added with `header`,
    // "Content-Length" of the body, the empty line and the body.
    static AgentReply status(const std::string& statusLine, const std::string& body = std::string());
    // status("HTTP/1.1 200 OK", body).
    static AgentReply ok(const std::string& body = std::string());
    // Exactly these bytes.
    static AgentReply raw(const std::string& bytes);
    // Nothing is written; the connection stays open.
    static AgentReply none();
    // The connection is aborted (the peer sees a reset).
    static AgentReply reset();

    // One more header line, written as it is.
    AgentReply& header(const std::string& line);
    // Preceded by the interim block "HTTP/1.1 100 Continue", CR LF, CR LF.
    AgentReply& interim();
    // Written in pieces of `pieceSize` bytes with `gap` between them.
    AgentReply& split(std::size_t pieceSize, std::chrono::milliseconds gap);
    // Starts after the delay.
    AgentReply& delayed(std::chrono::milliseconds delay);
    // Waits until FakeAgent::release is called.
    AgentReply& held();
    // Writes the header block (and the interim one), then closes the connection.
    AgentReply& closeAfterHeader();
    // Writes the header block and the first half of the body, then closes the connection.
    AgentReply& closeMidBody();
    // Closes the connection after the bytes (for raw replies).
    AgentReply& thenClose();
    // After the bytes, writes filler bytes without end, until the peer goes.
    AgentReply& endless();

    enum class End { Keep, Close, Reset, Silent };
    // The bytes this reply writes, and what follows them.
    std::string bytes() const;
    End end() const;
    std::size_t pieceSize() const { return pieceSize_; }
    std::chrono::milliseconds gap() const { return gap_; }
    std::chrono::milliseconds delay() const { return delay_; }
    bool isHeld() const { return held_; }
    bool isEndless() const { return endless_; }

private:
    enum class Cut { None, AfterHeader, MidBody };

    End end_ = End::Silent;
    bool isRaw_ = false;
    std::string raw_;
    std::string statusLine_;
    std::vector<std::string> headerLines_;
    std::string body_;
    bool interim_ = false;
    Cut cut_ = Cut::None;
    std::size_t pieceSize_ = 0;
    std::chrono::milliseconds gap_{0};
    std::chrono::milliseconds delay_{0};
    bool held_ = false;
    bool endless_ = false;
};

// The certificate the TLS mode serves.
struct AgentTls
{
    std::string certificateChainFile;
    std::string privateKeyFile;
};

class FakeAgent
{
public:
    using Responder = std::function<AgentReply(const AgentRequest&)>;

    FakeAgent();
    explicit FakeAgent(const AgentTls& tls);
    ~FakeAgent();
    FakeAgent(const FakeAgent&) = delete;
    FakeAgent& operator=(const FakeAgent&) = delete;

    std::uint16_t port() const;
    // "http://127.0.0.1:<port>", or "https://127.0.0.1:<port>" in TLS mode.
    std::string url() const;

    // Queues a one-shot reply for the next request for `target` (e.g. "/tessaro/pose").
    void answer(const std::string& target, AgentReply reply);
    // Answers every request that has no queued reply.
    void respond(Responder responder);
    // Lets every held reply go, in the order they were held.
    void release();

    std::vector<AgentRequest> requests() const;
    std::size_t connectionCount() const; // connections accepted so far
    bool waitForRequests(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kova_test
