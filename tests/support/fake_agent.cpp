#include "fake_agent.h"

#include "support/loopback_server.h"

#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace kova_test {

using boost::asio::ip::tcp;

namespace {

const std::size_t kMaxHead = 1024 * 1024;
const std::size_t kMaxBody = 64 * 1024 * 1024;
const std::string kLineEnd = "\r\n";
const std::string kHeadEnd = "\r\n\r\n";

bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A Content-Length value: decimal digits only, at most kMaxBody.
bool readLength(const std::string& text, std::size_t& length)
{
    if (text.empty() || text.size() > 9)
        return false;
    length = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    return length <= kMaxBody;
}

// The request line and header lines of `head` (without the empty line); false when they
// are not a request the fake can read.
bool parseHead(const std::string& head, AgentRequest& request, std::size_t& bodyLength)
{
    std::size_t lineEnd = head.find(kLineEnd);
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t methodEnd = requestLine.find(' ');
    const std::size_t targetEnd = requestLine.find(' ', methodEnd == std::string::npos ? methodEnd : methodEnd + 1);
    if (methodEnd == std::string::npos || targetEnd == std::string::npos)
        return false;
    request.method = requestLine.substr(0, methodEnd);
    request.target = requestLine.substr(methodEnd + 1, targetEnd - methodEnd - 1);
    bodyLength = 0;
    while (lineEnd != std::string::npos) {
        const std::size_t at = lineEnd + kLineEnd.size();
        lineEnd = head.find(kLineEnd, at);
        const std::string line = head.substr(at, lineEnd == std::string::npos ? std::string::npos : lineEnd - at);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            return false;
        const std::size_t valueAt = line.find_first_not_of(" \t", colon + 1);
        std::string name = line.substr(0, colon);
        std::string value = valueAt == std::string::npos ? std::string() : line.substr(valueAt);
        if (sameName(name, "Content-Length") && !readLength(value, bodyLength))
            return false;
        request.headers.emplace_back(std::move(name), std::move(value));
    }
    return true;
}

} // namespace

bool AgentRequest::hasHeader(const std::string& name) const
{
    return std::any_of(headers.begin(), headers.end(), [&name](const std::pair<std::string, std::string>& header) {
        return sameName(header.first, name);
    });
}

std::string AgentRequest::header(const std::string& name) const
{
    for (const auto& entry : headers) {
        if (sameName(entry.first, name))
            return entry.second;
    }
    return std::string();
}

AgentReply AgentReply::status(const std::string& statusLine, const std::string& body)
{
    AgentReply reply;
    reply.end_ = End::Keep;
    reply.statusLine_ = statusLine;
    reply.body_ = body;
    return reply;
}

AgentReply AgentReply::ok(const std::string& body) { return status("HTTP/1.1 200 OK", body); }

AgentReply AgentReply::raw(const std::string& bytes)
{
    AgentReply reply;
    reply.end_ = End::Keep;
    reply.isRaw_ = true;
    reply.raw_ = bytes;
    return reply;
}

AgentReply AgentReply::none() { return AgentReply(); }

AgentReply AgentReply::reset()
{
    AgentReply reply;
    reply.end_ = End::Reset;
    return reply;
}

AgentReply& AgentReply::header(const std::string& line)
{
    headerLines_.push_back(line);
    return *this;
}

AgentReply& AgentReply::interim()
{
    interim_ = true;
    return *this;
}

AgentReply& AgentReply::split(std::size_t pieceSize, std::chrono::milliseconds gap)
{
    pieceSize_ = pieceSize;
    gap_ = gap;
    return *this;
}

AgentReply& AgentReply::delayed(std::chrono::milliseconds delay)
{
    delay_ = delay;
    return *this;
}

AgentReply& AgentReply::held()
{
    held_ = true;
    return *this;
}

AgentReply& AgentReply::closeAfterHeader()
{
    cut_ = Cut::AfterHeader;
    return *this;
}

AgentReply& AgentReply::closeMidBody()
{
    cut_ = Cut::MidBody;
    return *this;
}

AgentReply& AgentReply::thenClose()
{
    end_ = End::Close;
    return *this;
}

AgentReply& AgentReply::endless()
{
    endless_ = true;
    return *this;
}

std::string AgentReply::bytes() const
{
    if (isRaw_)
        return raw_;
    if (statusLine_.empty())
        return std::string();
    std::string out = interim_ ? "HTTP/1.1 100 Continue" + kHeadEnd : std::string();
    out += statusLine_ + kLineEnd;
    for (const std::string& line : headerLines_)
        out += line + kLineEnd;
    out += "Content-Length: " + std::to_string(body_.size()) + kHeadEnd;
    if (cut_ == Cut::AfterHeader)
        return out;
    return out + body_.substr(0, cut_ == Cut::MidBody ? body_.size() / 2 : std::string::npos);
}

AgentReply::End AgentReply::end() const { return cut_ == Cut::None ? end_ : End::Close; }

// ---------------------------------------------------------------------------------------

class FakeAgent::Impl
{
public:
    typedef boost::asio::ssl::stream<tcp::socket&> TlsStream;

    struct Session
    {
        Session(boost::asio::io_context& io, boost::asio::ssl::context* tls) : socket(io)
        {
            if (tls)
                stream.reset(new TlsStream(socket, *tls));
        }

        tcp::socket socket;
        std::unique_ptr<TlsStream> stream; // TLS mode only
        std::array<char, 65536> buffer;
        std::string input;                 // received, not yet cut into requests
        std::deque<AgentRequest> waiting;  // received, not yet answered
        bool busy = false;                 // a reply is under way
        bool ended = false;
    };
    typedef std::shared_ptr<Session> SessionPtr;
    typedef std::shared_ptr<const std::string> Text;

    explicit Impl(const AgentTls* tls) : server_(0)
    {
        if (tls) {
            tls_.reset(new boost::asio::ssl::context(boost::asio::ssl::context::tls_server));
            tls_->use_certificate_chain_file(tls->certificateChainFile);
            tls_->use_private_key_file(tls->privateKeyFile, boost::asio::ssl::context::pem);
        }
        accept();
        server_.start();
    }

    ~Impl() { server_.stop(); }

    std::uint16_t port() const { return server_.port(); }
    bool isTls() const { return tls_ != nullptr; }

    void answer(const std::string& target, const AgentReply& reply)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_[target].push_back(reply);
    }

    void respond(Responder responder)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        responder_ = std::move(responder);
    }

    void release()
    {
        boost::asio::post(server_.io(), [this]() {
            std::vector<std::pair<SessionPtr, AgentReply>> held;
            held.swap(held_);
            for (const auto& entry : held)
                schedule(entry.first, entry.second);
        });
    }

    template <class Predicate>
    bool waitFor(std::chrono::milliseconds timeout, Predicate predicate) const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, predicate);
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<AgentRequest> requests_;
    std::size_t connections_ = 0;

private:
    void accept()
    {
        SessionPtr session = std::make_shared<Session>(server_.io(), tls_.get());
        server_.acceptor().async_accept(session->socket, [this, session](const boost::system::error_code& ec) {
            if (ec)
                return;
            boost::system::error_code ignored;
            session->socket.set_option(tcp::no_delay(true), ignored);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++connections_;
            }
            changed_.notify_all();
            if (session->stream)
                session->stream->async_handshake(boost::asio::ssl::stream_base::server,
                                                 [this, session](const boost::system::error_code& failed) {
                                                     if (failed)
                                                         end(session, AgentReply::End::Close);
                                                     else
                                                         read(session);
                                                 });
            else
                read(session);
            accept();
        });
    }

    void read(const SessionPtr& session)
    {
        auto onRead = [this, session](const boost::system::error_code& ec, std::size_t n) {
            if (ec) {
                end(session, AgentReply::End::Close);
                return;
            }
            session->input.append(session->buffer.data(), n);
            if (!cutRequests(*session)) {
                end(session, AgentReply::End::Close);
                return;
            }
            answerNext(session);
            read(session);
        };
        if (session->stream)
            session->stream->async_read_some(boost::asio::buffer(session->buffer), onRead);
        else
            session->socket.async_read_some(boost::asio::buffer(session->buffer), onRead);
    }

    // Moves the complete requests at the front of the input to the waiting ones; false when
    // the peer broke a limit or sent something that is no request.
    static bool cutRequests(Session& session)
    {
        for (;;) {
            const std::size_t headEnd = session.input.find(kHeadEnd);
            if (headEnd == std::string::npos)
                return session.input.size() <= kMaxHead;
            AgentRequest request;
            std::size_t bodyLength = 0;
            if (headEnd > kMaxHead || !parseHead(session.input.substr(0, headEnd), request, bodyLength))
                return false;
            const std::size_t bodyAt = headEnd + kHeadEnd.size();
            if (session.input.size() - bodyAt < bodyLength)
                return true;
            request.body = session.input.substr(bodyAt, bodyLength);
            session.input.erase(0, bodyAt + bodyLength);
            session.waiting.push_back(std::move(request));
        }
    }

    void answerNext(const SessionPtr& session)
    {
        if (session->busy || session->ended || session->waiting.empty())
            return;
        session->busy = true;
        AgentRequest request = std::move(session->waiting.front());
        session->waiting.pop_front();
        AgentReply reply;
        Responder responder;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
            auto queued = queued_.find(request.target);
            if (queued != queued_.end() && !queued->second.empty()) {
                reply = queued->second.front();
                queued->second.pop_front();
            } else {
                responder = responder_;
            }
        }
        changed_.notify_all();
        if (responder)
            reply = responder(request);
        if (reply.isHeld())
            held_.emplace_back(session, reply);
        else
            schedule(session, reply);
    }

    void schedule(const SessionPtr& session, const AgentReply& reply)
    {
        const Text bytes = std::make_shared<const std::string>(reply.bytes());
        if (reply.delay().count() == 0) {
            writeFrom(session, bytes, 0, reply);
            return;
        }
        auto timer = std::make_shared<boost::asio::steady_timer>(server_.io(), reply.delay());
        timer->async_wait([this, timer, session, bytes, reply](const boost::system::error_code&) {
            writeFrom(session, bytes, 0, reply);
        });
    }

    // Writes the reply's bytes from `offset` on, one piece at a time, then ends the reply.
    void writeFrom(const SessionPtr& session, const Text& bytes, std::size_t offset, const AgentReply& reply)
    {
        if (session->ended)
            return;
        if (offset >= bytes->size()) {
            if (reply.isEndless())
                writeFrom(session, filler(), 0, reply);
            else
                finish(session, reply.end());
            return;
        }
        const std::size_t rest = bytes->size() - offset;
        const std::size_t size = reply.pieceSize() > 0 ? std::min(reply.pieceSize(), rest) : rest;
        auto onWritten = [this, session, bytes, offset, size, reply](const boost::system::error_code& ec, std::size_t) {
            if (ec) {
                end(session, AgentReply::End::Close);
                return;
            }
            if (reply.gap().count() == 0 || offset + size >= bytes->size()) {
                writeFrom(session, bytes, offset + size, reply);
                return;
            }
            auto timer = std::make_shared<boost::asio::steady_timer>(server_.io(), reply.gap());
            timer->async_wait([this, timer, session, bytes, offset, size, reply](const boost::system::error_code&) {
                writeFrom(session, bytes, offset + size, reply);
            });
        };
        const auto piece = boost::asio::buffer(bytes->data() + offset, size);
        if (session->stream)
            boost::asio::async_write(*session->stream, piece, onWritten);
        else
            boost::asio::async_write(session->socket, piece, onWritten);
    }

    void finish(const SessionPtr& session, AgentReply::End how)
    {
        if (how == AgentReply::End::Silent)
            return; // stays busy: nothing more is answered on this connection
        if (how != AgentReply::End::Keep) {
            end(session, how);
            return;
        }
        session->busy = false;
        answerNext(session);
    }

    void end(const SessionPtr& session, AgentReply::End how)
    {
        if (session->ended)
            return;
        session->ended = true;
        endConnection(session->socket, how == AgentReply::End::Reset);
    }

    static Text filler()
    {
        static const Text bytes = std::make_shared<const std::string>(65536, 'f');
        return bytes;
    }

    std::unique_ptr<boost::asio::ssl::context> tls_; // outlives the sessions' streams
    LoopbackServer server_;
    std::map<std::string, std::deque<AgentReply>> queued_; // (mutex)
    Responder responder_;                                  // (mutex)
    std::vector<std::pair<SessionPtr, AgentReply>> held_;  // fake's thread only
};

// ---------------------------------------------------------------------------------------

FakeAgent::FakeAgent() : impl_(new Impl(nullptr)) {}

FakeAgent::FakeAgent(const AgentTls& tls) : impl_(new Impl(&tls)) {}

FakeAgent::~FakeAgent() = default;

std::uint16_t FakeAgent::port() const { return impl_->port(); }

std::string FakeAgent::url() const
{
    return (impl_->isTls() ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(impl_->port());
}

void FakeAgent::answer(const std::string& target, AgentReply reply) { impl_->answer(target, reply); }

void FakeAgent::respond(Responder responder) { impl_->respond(std::move(responder)); }

void FakeAgent::release() { impl_->release(); }

std::vector<AgentRequest> FakeAgent::requests() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->requests_;
}

std::size_t FakeAgent::connectionCount() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->connections_;
}

bool FakeAgent::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    return impl_->waitFor(timeout, [this, count]() { return impl_->requests_.size() >= count; });
}

} // namespace kova_test
