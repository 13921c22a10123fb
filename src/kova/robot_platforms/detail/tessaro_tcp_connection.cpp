#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include <kova/json/json_reading.h>
#include <kova/robot_platforms/tessaro/tessaro_error_category.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection_log.h>
#include <kova/system/util/log_level.h>

#include <json/writer.h>

#include <exception>
#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

const char kDelimiter[] = "\r\n\r\n";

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

// The wire text of a request: its envelope with the identifier, in compact form. The
// arguments are lent to the envelope while it is written, so that a large one (a firmware
// image) is not copied.
std::string requestText(TessaroTcpRequest& request, std::uint32_t requestId)
{
    struct ArgumentsLoan
    {
        ArgumentsLoan(Json::Value& owner, Json::Value& borrower) : owner(owner), borrower(borrower)
        {
            borrower.swap(owner);
        }
        ~ArgumentsLoan() { borrower.swap(owner); }
        Json::Value& owner;
        Json::Value& borrower;
    };
    Json::Value value(Json::objectValue);
    value["command"] = request.command();
    const ArgumentsLoan loan(request.args(), value["args"]);
    value["request_id"] = json::writeUnsigned(requestId);
    return Json::FastWriter().write(value);
}

boost::chrono::steady_clock::rep clockSeed()
{
    return boost::chrono::steady_clock::now().time_since_epoch().count();
}

} // namespace

TessaroTcpConnection::TessaroTcpConnection()
    : identifiers_(static_cast<std::uint32_t>(clockSeed())),
      nextId_(static_cast<std::uint32_t>(identifiers_()) << 16),
      state_(Connecting)
{
}

TessaroTcpConnection::~TessaroTcpConnection()
{
    // No lock: nothing else refers to the connection any more.
    const TessaroTcpResponse none;
    for (const Table::value_type& entry : pending_)
        complete(entry.second, boost::asio::error::operation_aborted, none);
}

void TessaroTcpConnection::connect(const std::string& host, int port, ConnectCallback callback)
{
    {
        boost::mutex::scoped_lock lock(mutex_);
        if (!connectCallback_) {
            connectCallback_ = callback;
            TessaroTcpTransport::connect(host, port);
            return;
        }
    }
    callback(make_error_code(tessaro::already_connected));
}

void TessaroTcpConnection::sendRequest(const TessaroTcpRequestPtr& request, Completion completion)
{
    sendRequest(request, kDefaultTimeoutMs, completion);
}

void TessaroTcpConnection::sendRequest(const TessaroTcpRequestPtr& request, std::uint32_t timeoutMs,
                                       Completion completion)
{
    RequestContext context;
    context.request = request;
    context.createdAt = boost::chrono::steady_clock::now();
    context.deadline = context.createdAt + boost::chrono::milliseconds(timeoutMs);
    context.completion = completion;
    registerRequest(context);
}

void TessaroTcpConnection::registerRequest(const RequestContext& context)
{
    boost::system::error_code failure;
    std::vector<RequestContext> expired;
    {
        boost::mutex::scoped_lock lock(mutex_);
        if (state_ != Failed) {
            takeExpired(boost::chrono::steady_clock::now(), expired);
            const std::uint32_t id = takeIdentifier();
            RequestContext& stored = pending_[id];
            stored = context;
            stored.requestId = id;
            if (state_ == Connected)
                send(stored);
            else
                waiting_.push_back(id);
        } else {
            failure = lastError_;
        }
    }
    const TessaroTcpResponse none;
    for (const RequestContext& old : expired)
        complete(old, make_error_code(tessaro::connection_timeout), none);
    if (failure)
        complete(context, failure, none);
}

void TessaroTcpConnection::takeExpired(boost::chrono::steady_clock::time_point now,
                                       std::vector<RequestContext>& expired)
{
    for (Table::iterator it = pending_.begin(); it != pending_.end();) {
        if (it->second.deadline <= now) {
            expired.push_back(it->second);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
}

std::uint32_t TessaroTcpConnection::takeIdentifier()
{
    // Skips identifiers still pending after the counter wrapped.
    while (pending_.count(nextId_))
        ++nextId_;
    return nextId_++;
}

void TessaroTcpConnection::send(const RequestContext& context)
{
    const std::string text = requestText(*context.request, context.requestId);
    if (tessaroTcpConnectionLogs(system::util::log_level::debug))
        tessaroTcpConnectionLogger().debug("Sending request: %s", text.c_str());
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() + sizeof(kDelimiter) - 1);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.insert(bytes.end(), kDelimiter, kDelimiter + sizeof(kDelimiter) - 1);
    // A send refused by a failed link leaves the request to the failAll that follows.
    TessaroTcpTransport::send(std::move(bytes));
}

void TessaroTcpConnection::onConnected()
{
    ConnectCallback callback;
    {
        boost::mutex::scoped_lock lock(mutex_);
        for (std::uint32_t id : waiting_) {
            Table::iterator found = pending_.find(id);
            if (found != pending_.end() && !found->second.sent)
                send(found->second);
        }
        waiting_.clear();
        state_ = Connected;
        callback = connectCallback_;
    }
    if (callback)
        callback(boost::system::error_code());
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
    const Table failed = markFailed(ec);
    if (callback)
        callback(ec);
    completeAll(failed, ec);
}

void TessaroTcpConnection::onDisconnected(const boost::system::error_code& ec) { failAll(ec); }

void TessaroTcpConnection::onConnectionLost() { failAll(make_error_code(tessaro::connection_lost)); }

void TessaroTcpConnection::failAll(const boost::system::error_code& ec)
{
    completeAll(markFailed(ec), ec);
}

TessaroTcpConnection::Table TessaroTcpConnection::markFailed(const boost::system::error_code& ec)
{
    Table failed;
    boost::mutex::scoped_lock lock(mutex_);
    state_ = Failed;
    lastError_ = ec;
    failed.swap(pending_);
    waiting_.clear();
    return failed;
}

void TessaroTcpConnection::completeAll(const Table& failed, const boost::system::error_code& ec)
{
    const TessaroTcpResponse none;
    for (const Table::value_type& entry : failed)
        complete(entry.second, ec, none);
}

void TessaroTcpConnection::onResponse(const Json::Value& value)
{
    TessaroTcpResponsePtr response = json::fromJson<TessaroTcpResponsePtr>(value);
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
    context.response = response;
    complete(context, statusOf(response->result()), *response);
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

void TessaroTcpConnection::complete(const RequestContext& context, const boost::system::error_code& ec,
                                    const TessaroTcpResponse& response)
{
    if (!context.completion)
        return;
    try {
        context.completion(ec, *context.request, response);
    } catch (const std::exception& e) {
        tessaroTcpConnectionLogger().error("A request completion threw: %s", e.what());
    } catch (...) {
        tessaroTcpConnectionLogger().error("A request completion threw");
    }
}

}}} // namespace kova::robot_platforms::detail
