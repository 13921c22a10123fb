#include "fake_controller.h"

#include "support/loopback_server.h"

#include <kova/robot_platforms/detail/tessaro_tcp_connection_handler.h>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace kova_test {

using boost::asio::ip::tcp;

namespace {

const std::string kDelimiter = kova::robot_platforms::detail::TessaroTcpConnectionHandler::kDelimiter;

std::string compact(const Json::Value& value)
{
    static const Json::StreamWriterBuilder builder = []() {
        Json::StreamWriterBuilder b;
        b["indentation"] = "";
        return b;
    }();
    return Json::writeString(builder, value);
}

// Reads {"args":null,"command":"<plain text>","request_id":<digits>} with an optional LF,
// the common frame of a command without arguments, without a JSON parse. False, with
// `request` untouched, for any other frame.
bool readPlainRequest(const char* begin, const char* end, FakeRequest& request)
{
    static const std::string kHead = "{\"args\":null,\"command\":\"";
    static const std::string kMiddle = "\",\"request_id\":";
    if (end > begin && end[-1] == '\n')
        --end;
    if (static_cast<std::size_t>(end - begin) < kHead.size() || kHead.compare(0, kHead.size(), begin, kHead.size()) != 0)
        return false;
    const char* command = begin + kHead.size();
    const char* at = command;
    while (at < end && *at >= 0x20 && *at <= 0x7e && *at != '"' && *at != '\\')
        ++at;
    if (static_cast<std::size_t>(end - at) < kMiddle.size() + 2 || kMiddle.compare(0, kMiddle.size(), at, kMiddle.size()) != 0)
        return false;
    const char* digits = at + kMiddle.size();
    const char* digitsEnd = end - 1;
    if (*digitsEnd != '}' || digitsEnd == digits || digitsEnd - digits > 10 || (digits[0] == '0' && digitsEnd - digits > 1))
        return false;
    std::uint64_t id = 0;
    for (const char* d = digits; d < digitsEnd; ++d) {
        if (*d < '0' || *d > '9')
            return false;
        id = id * 10 + static_cast<std::uint64_t>(*d - '0');
    }
    if (id > 0xffffffffu)
        return false;
    request.command.assign(command, at);
    request.requestId = static_cast<std::uint32_t>(id);
    return true;
}

FakeRequest parseRequest(const char* begin, const char* end)
{
    FakeRequest request;
    request.text.assign(begin, end);
    if (readPlainRequest(begin, end, request))
        return request;
    // One reader per fake thread: a reader is not shared between threads.
    thread_local const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    if (!reader->parse(begin, end, &value, nullptr) || !value.isObject())
        return request;
    if (value["command"].isString())
        request.command = value["command"].asString();
    request.args.swap(value["args"]);
    if (value["request_id"].isUInt())
        request.requestId = value["request_id"].asUInt();
    return request;
}

} // namespace

std::string responseFrameAround(std::uint32_t requestId, const std::string& resultText)
{
    static const char kHead[] = "{\"request_id\":";
    static const char kMiddle[] = ",\"result\":";
    const std::string id = std::to_string(requestId);
    std::string frame;
    frame.reserve(sizeof(kHead) + id.size() + sizeof(kMiddle) + resultText.size() + 1 + kDelimiter.size());
    frame.append(kHead).append(id).append(kMiddle).append(resultText).append("}").append(kDelimiter);
    return frame;
}

std::string responseFrame(std::uint32_t requestId, const Json::Value& result)
{
    return responseFrameAround(requestId, compact(result));
}

FakeReply FakeReply::result(const Json::Value& result)
{
    FakeReply reply;
    reply.kind_ = Kind::Bytes;
    reply.isResult_ = true;
    reply.resultText_ = compact(result);
    return reply;
}

FakeReply FakeReply::raw(const std::string& bytes)
{
    FakeReply reply;
    reply.kind_ = Kind::Bytes;
    reply.raw_ = bytes;
    return reply;
}

FakeReply FakeReply::none() { return FakeReply(); }

FakeReply FakeReply::close()
{
    FakeReply reply;
    reply.kind_ = Kind::Close;
    return reply;
}

FakeReply FakeReply::reset()
{
    FakeReply reply;
    reply.kind_ = Kind::Reset;
    return reply;
}

FakeReply& FakeReply::withRequestId(std::uint32_t requestId)
{
    hasRequestId_ = true;
    requestId_ = requestId;
    return *this;
}

FakeReply& FakeReply::delayed(std::chrono::milliseconds delay)
{
    delay_ = delay;
    return *this;
}

FakeReply& FakeReply::split(std::size_t chunkSize)
{
    chunkSize_ = chunkSize;
    return *this;
}

FakeReply& FakeReply::held()
{
    held_ = true;
    return *this;
}

std::string FakeReply::bytesFor(std::uint32_t requestId) const
{
    if (kind_ != Kind::Bytes)
        return std::string();
    if (!isResult_)
        return raw_;
    return responseFrameAround(hasRequestId_ ? requestId_ : requestId, resultText_);
}

// ---------------------------------------------------------------------------------------

class FakeController::Impl
{
public:
    struct Session
    {
        explicit Session(boost::asio::io_context& io) : socket(io) {}

        // A write, or the close or reset that ends the connection.
        struct Item
        {
            std::string bytes;
            FakeReply::Kind kind = FakeReply::Kind::Bytes;
        };

        tcp::socket socket;
        std::array<char, 65536> buffer;
        std::string unframed;
        std::size_t scanFrom = 0; // no delimiter starts before this offset of unframed
        std::string heldBytes;
        std::deque<Item> writes;
        bool writing = false;
        bool ended = false;
    };
    typedef std::shared_ptr<Session> SessionPtr;

    explicit Impl(std::uint16_t port) : server_(port)
    {
        accept();
        server_.start();
    }

    ~Impl() { server_.stop(); }

    std::uint16_t port() const { return server_.port(); }

    void answer(const std::string& command, const FakeReply& reply)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_[command].push_back(reply);
    }

    void respond(Responder responder)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        responder_ = std::move(responder);
    }

    void onLatest(FakeReply::Kind kind, const std::string& bytes)
    {
        boost::asio::post(server_.io(), [this, kind, bytes]() {
            if (!latest_)
                return;
            Session::Item item;
            item.kind = kind;
            item.bytes = bytes;
            enqueue(latest_, item);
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
    std::deque<FakeRequest> requests_; // grows without copying what it holds
    std::string received_;
    std::size_t connections_ = 0;
    bool latestPeerClosed_ = false;

private:
    void accept()
    {
        SessionPtr session = std::make_shared<Session>(server_.io());
        server_.acceptor().async_accept(session->socket, [this, session](const boost::system::error_code& ec) {
            if (ec)
                return;
            boost::system::error_code ignored;
            session->socket.set_option(tcp::no_delay(true), ignored);
            latest_ = session;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++connections_;
                latestPeerClosed_ = false;
            }
            changed_.notify_all();
            read(session);
            accept();
        });
    }

    void read(const SessionPtr& session)
    {
        session->socket.async_read_some(
            boost::asio::buffer(session->buffer),
            [this, session](const boost::system::error_code& ec, std::size_t n) {
                if (ec) {
                    if (session == latest_) {
                        std::lock_guard<std::mutex> lock(mutex_);
                        latestPeerClosed_ = true;
                    }
                    changed_.notify_all();
                    return;
                }
                const char* bytes = session->buffer.data();
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    received_.append(bytes, n);
                }
                changed_.notify_all();
                std::string& unframed = session->unframed;
                unframed.append(bytes, n);
                // Frames are handled in place; the scan resumes where the last one stopped.
                std::size_t start = 0;
                std::size_t end;
                while ((end = unframed.find(kDelimiter, std::max(start, session->scanFrom))) != std::string::npos) {
                    handleFrame(session, unframed.data() + start, unframed.data() + end);
                    start = end + kDelimiter.size();
                }
                unframed.erase(0, start);
                session->scanFrom = unframed.size() >= kDelimiter.size() ? unframed.size() - (kDelimiter.size() - 1) : 0;
                read(session);
            });
    }

    void handleFrame(const SessionPtr& session, const char* begin, const char* end)
    {
        FakeRequest request = parseRequest(begin, end);
        std::vector<FakeReply> replies;
        Responder responder;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
            auto queued = queued_.find(request.command);
            if (queued != queued_.end() && !queued->second.empty()) {
                replies.push_back(queued->second.front());
                queued->second.pop_front();
            } else {
                responder = responder_;
            }
        }
        changed_.notify_all();
        if (responder)
            replies = responder(request);
        for (const FakeReply& reply : replies)
            schedule(session, reply, request.requestId);
    }

    void schedule(const SessionPtr& session, const FakeReply& reply, std::uint32_t requestId)
    {
        if (reply.delay().count() == 0) {
            act(session, reply, requestId);
            return;
        }
        auto timer = std::make_shared<boost::asio::steady_timer>(server_.io(), reply.delay());
        timer->async_wait([this, timer, session, reply, requestId](const boost::system::error_code&) {
            act(session, reply, requestId);
        });
    }

    void act(const SessionPtr& session, const FakeReply& reply, std::uint32_t requestId)
    {
        Session::Item item;
        item.kind = reply.kind();
        if (reply.kind() == FakeReply::Kind::None)
            return;
        if (reply.kind() == FakeReply::Kind::Bytes) {
            if (reply.isHeld()) {
                session->heldBytes += reply.bytesFor(requestId);
                return;
            }
            item.bytes = session->heldBytes + reply.bytesFor(requestId);
            session->heldBytes.clear();
            if (reply.chunkSize() > 0) {
                writeChunks(session, item.bytes, reply.chunkSize());
                return;
            }
        }
        enqueue(session, item);
    }

    void writeChunks(const SessionPtr& session, const std::string& bytes, std::size_t chunkSize)
    {
        Session::Item item;
        item.bytes = bytes.substr(0, chunkSize);
        enqueue(session, item);
        if (bytes.size() <= chunkSize)
            return;
        std::string rest = bytes.substr(chunkSize);
        auto timer = std::make_shared<boost::asio::steady_timer>(server_.io(), std::chrono::milliseconds(1));
        timer->async_wait([this, timer, session, rest, chunkSize](const boost::system::error_code&) {
            writeChunks(session, rest, chunkSize);
        });
    }

    void enqueue(const SessionPtr& session, const Session::Item& item)
    {
        if (session->ended)
            return;
        session->writes.push_back(item);
        if (!session->writing)
            writeNext(session);
    }

    void writeNext(const SessionPtr& session)
    {
        if (session->writes.empty()) {
            session->writing = false;
            return;
        }
        session->writing = true;
        if (session->writes.front().kind != FakeReply::Kind::Bytes) {
            end(session, session->writes.front().kind);
            return;
        }
        // Replies due together go out in one write.
        auto out = std::make_shared<std::string>(std::move(session->writes.front().bytes));
        session->writes.pop_front();
        while (!session->writes.empty() && session->writes.front().kind == FakeReply::Kind::Bytes) {
            *out += session->writes.front().bytes;
            session->writes.pop_front();
        }
        boost::asio::async_write(session->socket, boost::asio::buffer(*out),
                                 [this, session, out](const boost::system::error_code& ec, std::size_t) {
                                     if (ec) {
                                         end(session, FakeReply::Kind::Close);
                                         return;
                                     }
                                     writeNext(session);
                                 });
    }

    void end(const SessionPtr& session, FakeReply::Kind kind)
    {
        session->ended = true;
        session->writes.clear();
        session->writing = false;
        endConnection(session->socket, kind == FakeReply::Kind::Reset);
    }

    LoopbackServer server_;
    SessionPtr latest_; // fake's thread only
    std::map<std::string, std::deque<FakeReply>> queued_;
    Responder responder_;
};

// ---------------------------------------------------------------------------------------

FakeController::FakeController(std::uint16_t port) : impl_(new Impl(port)) {}

FakeController::~FakeController() = default;

std::uint16_t FakeController::port() const { return impl_->port(); }

void FakeController::answer(const std::string& command, FakeReply reply)
{
    impl_->answer(command, reply);
}

void FakeController::respond(Responder responder) { impl_->respond(std::move(responder)); }

void FakeController::write(const std::string& bytes) { impl_->onLatest(FakeReply::Kind::Bytes, bytes); }

void FakeController::closeConnection() { impl_->onLatest(FakeReply::Kind::Close, std::string()); }

void FakeController::resetConnection() { impl_->onLatest(FakeReply::Kind::Reset, std::string()); }

std::vector<FakeRequest> FakeController::requests() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return std::vector<FakeRequest>(impl_->requests_.begin(), impl_->requests_.end());
}

std::string FakeController::received() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->received_;
}

std::size_t FakeController::connectionCount() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex_);
    return impl_->connections_;
}

bool FakeController::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    return impl_->waitFor(timeout, [this, count]() { return impl_->requests_.size() >= count; });
}

bool FakeController::waitForConnections(std::size_t count, std::chrono::milliseconds timeout) const
{
    return impl_->waitFor(timeout, [this, count]() { return impl_->connections_ >= count; });
}

bool FakeController::waitForReceived(std::size_t byteCount, std::chrono::milliseconds timeout) const
{
    return impl_->waitFor(timeout, [this, byteCount]() { return impl_->received_.size() >= byteCount; });
}

bool FakeController::waitForPeerClose(std::chrono::milliseconds timeout) const
{
    return impl_->waitFor(timeout, [this]() { return impl_->connections_ > 0 && impl_->latestPeerClosed_; });
}

} // namespace kova_test
