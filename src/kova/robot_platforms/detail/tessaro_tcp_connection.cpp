#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include <kova/json/json_reading.h>
#include <kova/robot_platforms/tessaro/tessaro_error_category.h>
#include <kova/robot_platforms/detail/logged_call.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection_log.h>
#include <kova/system/util/log_level.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/make_shared.hpp>
#include <boost/pointer_cast.hpp>
#include <boost/weak_ptr.hpp>
#include <json/writer.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

boost::system::error_code codeOfStatusWord(const std::string& word)
{
    using namespace tessaro;
    static const std::pair<const char*, tessaro_errc> table[] = {
        {"unauthorized", unauthorized_request},     {"path_find_fail", path_find_fail},
        {"unsupported_command", unsupported_command}, {"invalid_arguments", invalid_arguments},
        {"out_of_resource", out_of_resource},       {"operation_fail", operation_fail},
    };
    for (const auto& entry : table) {
        if (word == entry.first)
            return make_error_code(entry.second);
    }
    return make_error_code(unknown_status);
}

// Whether FastWriter writes this text between quotes as it stands: printable ASCII with
// nothing to escape.
bool quotedAsIs(const std::string& text)
{
    for (char c : text) {
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\')
            return false;
    }
    return true;
}

std::string compact(const Json::Value& value)
{
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return writer.write(value);
}

void append(std::vector<std::uint8_t>& bytes, const char* text, std::size_t size)
{
    bytes.insert(bytes.end(), text, text + size);
}

// The wire bytes of a request up to its identifier: what FastWriter writes for the envelope
// {"args","command","request_id"} (members in name order, compact), written piece by piece
// so that the arguments are neither copied into an envelope nor lent to one.
std::vector<std::uint8_t> requestHead(const TessaroTcpRequest& request)
{
    static const char kArgs[] = "{\"args\":";
    static const char kCommand[] = ",\"command\":";
    static const char kRequestId[] = ",\"request_id\":";
    static const char kNull[] = "null";
    const std::string args = request.args().isNull() ? std::string() : compact(request.args());
    const std::string& command = request.command();
    const bool plainCommand = quotedAsIs(command);
    const std::string quoted = plainCommand ? std::string() : compact(Json::Value(command));
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sizeof(kArgs) + (args.empty() ? sizeof(kNull) : args.size()) + sizeof(kCommand) +
                  command.size() + quoted.size() + 2 + sizeof(kRequestId) + 16 +
                  TessaroTcpConnectionHandler::kDelimiterSize);
    append(bytes, kArgs, sizeof(kArgs) - 1);
    if (args.empty())
        append(bytes, kNull, sizeof(kNull) - 1);
    else
        append(bytes, args.data(), args.size());
    append(bytes, kCommand, sizeof(kCommand) - 1);
    if (plainCommand) {
        bytes.push_back('"');
        append(bytes, command.data(), command.size());
        bytes.push_back('"');
    } else {
        append(bytes, quoted.data(), quoted.size());
    }
    append(bytes, kRequestId, sizeof(kRequestId) - 1);
    return bytes;
}

// The request as its completion sees it, without the arguments, which live on in the wire
// bytes only.
TessaroTcpRequestPtr withoutArgs(const TessaroTcpRequestPtr& request)
{
    if (request->args().isNull())
        return request;
    return boost::make_shared<TessaroTcpRequest>(request->command());
}

// The response of an envelope, as fromJson reads it, but with a stand-in for the result,
// which is lent to a local while the envelope is read so that it is not copied. `result`
// points to the envelope's result, when it has one, for the caller to move.
TessaroTcpResponsePtr decodeEnvelope(Json::Value& value, Json::Value*& result)
{
    static const char kResult[] = "result";
    // find, unlike demand, adds no member; the value itself is not const.
    result = value.isObject() ? const_cast<Json::Value*>(value.find(kResult, kResult + sizeof(kResult) - 1))
                              : nullptr;
    if (!result || result->isNull())
        return json::fromJson<TessaroTcpResponsePtr>(value);
    Json::Value lent(true);
    lent.swap(*result);
    TessaroTcpResponsePtr response = json::fromJson<TessaroTcpResponsePtr>(value);
    lent.swap(*result);
    return response;
}

} // namespace

TessaroTcpConnection::TessaroTcpConnection() : TessaroTcpConnection(RequestIdentifiers::seededStart()) {}

TessaroTcpConnection::TessaroTcpConnection(std::uint32_t firstIdentifier)
    : identifiers_(firstIdentifier),
      earliestDeadline_(boost::chrono::steady_clock::time_point::max()),
      connectStarted_(false),
      state_(Connecting),
      pendingBound_(kMaxPendingRequests),
      expiryTimer_(ioContext()),
      expiryArmedFor_(boost::chrono::steady_clock::time_point::max())
{
    setSendBound(TessaroTcpConnectionHandler::kMaxQueuedBytes);
}

TessaroTcpConnection::~TessaroTcpConnection()
{
    // No lock: nothing else refers to the connection any more.
    for (const Table::value_type& entry : pending_)
        complete(entry.second, boost::asio::error::operation_aborted, TessaroTcpResponse());
}

void TessaroTcpConnection::connect(const std::string& host, int port, ConnectCallback callback)
{
    boost::system::error_code refusal = make_error_code(tessaro::already_connected);
    {
        boost::mutex::scoped_lock lock(mutex_);
        if (!connectStarted_) {
            connectStarted_ = true;
            if (state_ == Failed) {
                refusal = lastError_; // disconnected before connect
            } else {
                // A transport disconnected before connect refuses; its failure, on its way to
                // onConnectError, then reports to this callback.
                connectCallback_ = callback;
                TessaroTcpTransport::connect(host, port);
                return;
            }
        }
    }
    report(callback, refusal);
}

void TessaroTcpConnection::disconnect()
{
    // A pending request started the I/O thread; held from before the table is taken, it
    // cannot run out of work before the completions are posted.
    const auto running = boost::asio::make_work_guard(ioContext());
    boost::system::error_code cause;
    Table aborted = markFailed(boost::asio::error::operation_aborted, cause);
    TessaroTcpTransport::disconnect();
    if (aborted.empty())
        return;
    boost::asio::post(ioContext(), [aborted = std::move(aborted), cause]() { completeAll(aborted, cause); });
}

void TessaroTcpConnection::setPendingBound(std::size_t requests)
{
    boost::mutex::scoped_lock lock(mutex_);
    pendingBound_ = requests;
}

void TessaroTcpConnection::sendRequest(const TessaroTcpRequestPtr& request, Completion completion)
{
    sendRequest(request, kDefaultTimeoutMs, std::move(completion));
}

void TessaroTcpConnection::sendRequest(const TessaroTcpRequestPtr& request, std::uint32_t timeoutMs,
                                       Completion completion)
{
    RequestContext context;
    context.request = withoutArgs(request);
    context.createdAt = boost::chrono::steady_clock::now();
    context.deadline = context.createdAt + boost::chrono::milliseconds(timeoutMs);
    context.completion = std::move(completion);
    Bytes head = requestHead(*request);
    enter(std::move(context), std::move(head));
}

void TessaroTcpConnection::registerRequest(const RequestContext& context)
{
    RequestContext copy(context);
    Bytes head = requestHead(*copy.request);
    copy.request = withoutArgs(copy.request);
    enter(std::move(copy), std::move(head));
}

void TessaroTcpConnection::enter(RequestContext&& context, Bytes&& head)
{
    boost::system::error_code failure;
    std::uint32_t id = 0;
    bool earliest = false;
    {
        boost::mutex::scoped_lock lock(mutex_);
        if (state_ != Failed && pending_.size() >= pendingBound_) {
            failure = boost::asio::error::no_buffer_space;
        } else if (state_ != Failed) {
            id = identifiers_.take(pending_);
            context.requestId = id;
            earliest = context.deadline < earliestDeadline_;
            earliestDeadline_ = std::min(earliestDeadline_, context.deadline);
            pending_.emplace(id, std::move(context));
        } else {
            failure = lastError_;
        }
    }
    if (failure) {
        complete(context, failure, TessaroTcpResponse());
        return;
    }
    if (earliest)
        scheduleExpiry();
    // Concurrent requests need no order among themselves on the wire; one caller's requests
    // keep theirs. The transport holds what is sent while connecting until the link is up.
    if (send(id, std::move(head)) == TessaroTcpTransport::OverBound)
        refuse(id);
}

void TessaroTcpConnection::refuse(std::uint32_t requestId)
{
    RequestContext refused;
    {
        boost::mutex::scoped_lock lock(mutex_);
        Table::iterator found = pending_.find(requestId);
        if (found == pending_.end())
            return; // completed meanwhile, by a failure or its deadline
        refused = std::move(found->second);
        pending_.erase(found);
    }
    complete(refused, boost::asio::error::no_buffer_space, TessaroTcpResponse());
}

void TessaroTcpConnection::scheduleExpiry()
{
    boost::weak_ptr<TessaroTcpConnection> weakSelf =
        boost::static_pointer_cast<TessaroTcpConnection>(shared_from_this());
    boost::asio::post(ioContext(), [weakSelf]() {
        if (boost::shared_ptr<TessaroTcpConnection> self = weakSelf.lock())
            self->armExpiry();
    });
    // Deadlines run from registration: before connect too.
    startIoThread();
}

void TessaroTcpConnection::armExpiry()
{
    boost::chrono::steady_clock::time_point next;
    {
        boost::mutex::scoped_lock lock(mutex_);
        if (state_ == Failed)
            return;
        next = earliestDeadline_;
    }
    if (next >= expiryArmedFor_)
        return;
    expiryArmedFor_ = next;
    expiryTimer_.expires_at(next);
    boost::weak_ptr<TessaroTcpConnection> weakSelf =
        boost::static_pointer_cast<TessaroTcpConnection>(shared_from_this());
    expiryTimer_.async_wait([weakSelf](const boost::system::error_code& ec) {
        if (boost::shared_ptr<TessaroTcpConnection> self = weakSelf.lock())
            self->handleExpiry(ec);
    });
}

void TessaroTcpConnection::handleExpiry(const boost::system::error_code& ec)
{
    if (ec == boost::asio::error::operation_aborted)
        return; // set for an earlier deadline, or ended
    expiryArmedFor_ = boost::chrono::steady_clock::time_point::max();
    std::vector<RequestContext> expired;
    {
        boost::mutex::scoped_lock lock(mutex_);
        takeExpired(boost::chrono::steady_clock::now(), expired);
    }
    std::sort(expired.begin(), expired.end(), [](const RequestContext& a, const RequestContext& b) {
        return a.deadline < b.deadline;
    });
    for (const RequestContext& old : expired)
        complete(old, make_error_code(tessaro::connection_timeout), TessaroTcpResponse());
    armExpiry();
}

void TessaroTcpConnection::cancelExpiry()
{
    boost::weak_ptr<TessaroTcpConnection> weakSelf =
        boost::static_pointer_cast<TessaroTcpConnection>(shared_from_this());
    boost::asio::post(ioContext(), [weakSelf]() {
        if (boost::shared_ptr<TessaroTcpConnection> self = weakSelf.lock()) {
            self->expiryTimer_.cancel();
            self->expiryArmedFor_ = boost::chrono::steady_clock::time_point::max();
        }
    });
}

void TessaroTcpConnection::takeExpired(boost::chrono::steady_clock::time_point now,
                                       std::vector<RequestContext>& expired)
{
    if (now < earliestDeadline_)
        return;
    earliestDeadline_ = boost::chrono::steady_clock::time_point::max();
    for (Table::iterator it = pending_.begin(); it != pending_.end();) {
        if (it->second.deadline <= now) {
            expired.push_back(std::move(it->second));
            it = pending_.erase(it);
        } else {
            earliestDeadline_ = std::min(earliestDeadline_, it->second.deadline);
            ++it;
        }
    }
}

TessaroTcpTransport::SendResult TessaroTcpConnection::send(std::uint32_t requestId, Bytes&& head)
{
    static const char kTail[] = "}\n";
    char digits[16];
    const int length = std::snprintf(digits, sizeof(digits), "%u", static_cast<unsigned>(requestId));
    head.insert(head.end(), digits, digits + length);
    head.insert(head.end(), kTail, kTail + sizeof(kTail) - 1);
    if (tessaroTcpConnectionLogs(system::util::log_level::debug)) {
        const std::string text(head.begin(), head.end());
        tessaroTcpConnectionLogger().debug("Sending request: %s", text.c_str());
    }
    const char* const delimiter = TessaroTcpConnectionHandler::kDelimiter;
    head.insert(head.end(), delimiter, delimiter + TessaroTcpConnectionHandler::kDelimiterSize);
    // A send refused by a failed link leaves the request to the failAll that follows.
    return TessaroTcpTransport::send(std::move(head));
}

void TessaroTcpConnection::onConnected()
{
    ConnectCallback callback;
    {
        boost::mutex::scoped_lock lock(mutex_);
        state_ = Connected;
        callback = connectCallback_;
    }
    report(callback, boost::system::error_code());
}

void TessaroTcpConnection::onConnectError(const boost::system::error_code& ec)
{
    ConnectCallback callback;
    {
        boost::mutex::scoped_lock lock(mutex_);
        callback = connectCallback_;
    }
    // Failed before the callback runs, so a request made once it has reported the failure
    // fails at once.
    boost::system::error_code cause;
    const Table failed = markFailed(ec, cause);
    report(callback, cause);
    completeAll(failed, cause);
}

void TessaroTcpConnection::onDisconnected(const boost::system::error_code& ec) { failAll(ec); }

void TessaroTcpConnection::onConnectionLost() { failAll(make_error_code(tessaro::connection_lost)); }

void TessaroTcpConnection::failAll(const boost::system::error_code& ec)
{
    // A failed connection always reports an error, even when told to fail with none.
    boost::system::error_code cause;
    const Table failed = markFailed(ec ? ec : make_error_code(tessaro::connection_fail), cause);
    completeAll(failed, cause);
}

TessaroTcpConnection::Table TessaroTcpConnection::markFailed(const boost::system::error_code& ec,
                                                             boost::system::error_code& cause)
{
    Table failed;
    boost::mutex::scoped_lock lock(mutex_);
    // The first failure is the cause; what the broken link reports after it (an aborted or
    // refused write) is not.
    if (state_ != Failed)
        lastError_ = ec;
    state_ = Failed;
    cause = lastError_;
    failed.swap(pending_);
    earliestDeadline_ = boost::chrono::steady_clock::time_point::max();
    lock.unlock();
    cancelExpiry();
    return failed;
}

void TessaroTcpConnection::completeAll(const Table& failed, const boost::system::error_code& ec)
{
    for (const Table::value_type& entry : failed)
        complete(entry.second, ec, TessaroTcpResponse());
}

void TessaroTcpConnection::onResponse(Json::Value&& value)
{
    Json::Value* result = nullptr;
    TessaroTcpResponsePtr response = decodeEnvelope(value, result);
    if (!response) {
        if (tessaroTcpConnectionLogs(system::util::log_level::warn))
            tessaroTcpConnectionLogger().warn("Received illegal response: %s", value.toStyledString().c_str());
        return;
    }
    RequestContext context;
    {
        boost::mutex::scoped_lock lock(mutex_);
        Table::iterator found = pending_.find(response->requestId());
        if (found == pending_.end()) {
            if (tessaroTcpConnectionLogs(system::util::log_level::warn))
                tessaroTcpConnectionLogger().warn(
                    "Request context with request id %08x not found, the raw response is: %s",
                    response->requestId(), value.toStyledString().c_str());
            return;
        }
        context = std::move(found->second);
        pending_.erase(found);
    }
    response->result().swap(*result);
    context.response = response;
    complete(context, statusOf(response->result()), std::move(*response));
}

boost::system::error_code TessaroTcpConnection::statusOf(const Json::Value& result)
{
    if (!result.isObject() || !result.isMember("codestr") || !result.isMember("code"))
        return boost::system::error_code();
    try {
        if (json::readUnsigned(result["code"]) != 0)
            return boost::system::error_code();
        const std::string word = json::readString(result["codestr"]);
        if (word == "done")
            return boost::system::error_code();
        return codeOfStatusWord(word);
    } catch (const std::exception&) {
        return boost::system::errc::make_error_code(boost::system::errc::invalid_argument);
    }
}

void TessaroTcpConnection::report(const ConnectCallback& callback, const boost::system::error_code& ec)
{
    if (callback)
        callLogged(tessaroTcpConnectionLogger(), "A connect callback", [&]() { callback(ec); });
}

void TessaroTcpConnection::complete(const RequestContext& context, const boost::system::error_code& ec,
                                    TessaroTcpResponse&& response)
{
    if (context.completion)
        callLogged(tessaroTcpConnectionLogger(), "A request completion",
                   [&]() { context.completion(ec, *context.request, std::move(response)); });
}

}}} // namespace kova::robot_platforms::detail
