/*
 * Carries a REST request from registration in a table to its completion, with libcurl doing the
 * transfer on a worker thread. sendRequest files a context under a fresh identifier and queues the
 * transfer; onResponse later uses that identifier to take the context back out, fill its response
 * and run the completion. failAll empties the table in one go when the transport stops. Whoever
 * removes an entry under the mutex completes it, which is what keeps a reply and a stop from both
 * answering the same request.
 */
#include <kova/robot_platforms/detail/tessaro_https_connection.h>

#include <kova/robot_platforms/detail/logged_call.h>
#include <kova/robot_platforms/tessaro/tessaro_error_category.h>
#include <kova/system/detail/library_globals.h>

#include <boost/asio/error.hpp>

#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

system::util::Logger& logger() { return system::detail::tessaroHttpsConnectionLogger; }

} // namespace

// The 11 is the table's initial minimum bucket count, not a cap on pending requests. Port 0 keeps
// a port out of the URL until setHost supplies one.
TessaroHttpsConnection::TessaroHttpsConnection() : table_(11), port_(0) {}

TessaroHttpsConnection::~TessaroHttpsConnection()
{
    // Here, not in the transport's destructor, so that onStopped still reaches this class.
    stop();
}

void TessaroHttpsConnection::setHost(const std::string& host, int port)
{
    // Host and port change together under the lock sendRequest holds while building a URL, so no
    // request mixes an old host with a new port. Requests already queued keep the URL they were
    // given.
    boost::mutex::scoped_lock lock(mutex_);
    host_ = host;
    port_ = port;
}

void TessaroHttpsConnection::sendRequest(const TessaroHttpsRequestPtr& request, Completion completion)
{
    RequestContext context;
    context.request = request;
    context.response.reset(new TessaroHttpsResponse);
    context.completion = std::move(completion);
    // Header lines and body are prepared before the lock, which keeps the locked section short.
    // The request must not be null: it is dereferenced here and again when the completion runs.
    const std::vector<std::string> headerLines = requestHeaderLines(*request);
    Bytes body = request->takeBody();
    boost::system::error_code failure;
    {
        boost::mutex::scoped_lock lock(mutex_);
        const std::uint32_t id = identifiers_.take(table_);
        context.requestId = id;
        // The entry goes in before send and the mutex stays held across both, so a very fast reply
        // waits in onResponse until the request is registered. The table gets a copy; the local
        // context remains for completing a request that could not be queued.
        Table::iterator entry = table_.emplace(id, context).first;
        const SendResult sent =
            send(id, request->method(), requestUrl(host_, port_, request->uri()), headerLines, std::move(body));
        if (sent == Queued)
            return;
        table_.erase(entry);
        // A stopped transport takes nothing more; libcurl that cannot make a transfer is
        // out of resources.
        failure = sent == Stopped ? boost::asio::error::operation_aborted : boost::asio::error::no_memory;
    }
    // Runs after the scope has released the mutex, which is not recursive: a completion that calls
    // sendRequest again would otherwise deadlock.
    complete(context, failure, TessaroHttpsResponse());
}

void TessaroHttpsConnection::setNextRequestId(std::uint32_t requestId)
{
    boost::mutex::scoped_lock lock(mutex_);
    identifiers_.restartAt(requestId);
}

std::string TessaroHttpsConnection::requestUrl(const std::string& host, int port, const std::string& uri)
{
    // Host "h", port 8443 and URI "/a" give "h:8443/a"; with port 0 the result is "h/a". The URI
    // has to bring its own leading slash.
    std::string url = host;
    if (port > 0)
        url.append(":").append(std::to_string(port));
    return url.append(uri);
}

std::vector<std::string> TessaroHttpsConnection::requestHeaderLines(const TessaroHttpsRequest& request)
{
    std::vector<std::string> lines;
    lines.reserve(request.headers().size());
    for (const TessaroHttpsRequest::Headers::value_type& header : request.headers()) {
        const HttpHeaderValue& value = header.second;
        lines.push_back(header.first + ": " +
                        (value.isString() ? value.stringValue() : std::to_string(value.intValue())));
    }
    return lines;
}

void TessaroHttpsConnection::onResponse(std::uint32_t requestId, CURLcode transferResult, long statusCode,
                                        const std::string& statusLine,
                                        const std::vector<std::string>& headerLines, Bytes body)
{
    RequestContext context;
    {
        boost::mutex::scoped_lock lock(mutex_);
        Table::iterator found = table_.find(requestId);
        if (found != table_.end()) {
            // Moving the context out and erasing the entry in one locked step claims the request.
            // If failAll got there first, the context stays default-constructed and its null
            // request marks the reply as unknown.
            context = std::move(found->second);
            table_.erase(found);
        }
    }
    if (!context.request) {
        std::string text = statusLine + "\n";
        text.append(body.begin(), body.end());
        logger().warn("Request context with request id %08x not found, the response is: \n%s", requestId,
                      text.c_str());
        return;
    }
    if (transferResult == CURLE_FILESIZE_EXCEEDED)
        logger().warn("Request %08x (%s %s) ended: its reply body is larger than %zu bytes", requestId,
                      context.request->method().c_str(), context.request->uri().c_str(), limits().maxBodyBytes);
    fillResponse(*context.response, transferResult, statusCode, statusLine, headerLines, std::move(body));
    // Code 0 is success even when the transfer failed; the failure itself travels in the
    // response's transfer result.
    complete(context, boost::system::error_code(0, tessaro::tessaro_category()), *context.response);
}

void TessaroHttpsConnection::fillResponse(TessaroHttpsResponse& response, CURLcode transferResult,
                                          long statusCode, const std::string& statusLine,
                                          const std::vector<std::string>& headerLines, Bytes&& body)
{
    response.setTransferResult(transferResult);
    response.setStatusCode(statusCode);
    response.setStatusLine(statusLine);
    TessaroHttpsResponse::Headers headers;
    for (const std::string& line : headerLines) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            // A line without a colon is kept whole, as both name and value.
            headers[line] = line;
            continue;
        }
        // Skips at most one space after the colon: "A: 7" has its colon at 1, so the value starts
        // at 3, while in "A:7" it starts at 2. For "A:" the start equals the line's length, which
        // substr accepts and answers with an empty value. A name that repeats keeps its last
        // value.
        const std::size_t valueAt = colon + 1 < line.size() && line[colon + 1] == ' ' ? colon + 2 : colon + 1;
        headers[line.substr(0, colon)] = line.substr(valueAt);
    }
    response.setHeaders(headers);
    response.setBody(std::move(body));
}

void TessaroHttpsConnection::failAll(const boost::system::error_code& ec)
{
    Table failed;
    {
        boost::mutex::scoped_lock lock(mutex_);
        // Swapping leaves an empty table at once, so the completions below run unlocked and may
        // register new requests without disturbing this loop.
        failed.swap(table_);
    }
    const TessaroHttpsResponse none;
    for (const Table::value_type& entry : failed)
        complete(entry.second, ec, none);
}

void TessaroHttpsConnection::onStopped() { failAll(boost::asio::error::operation_aborted); }

void TessaroHttpsConnection::complete(const RequestContext& context, const boost::system::error_code& ec,
                                      const TessaroHttpsResponse& response)
{
    if (context.completion)
        callLogged(logger(), "A request completion", [&]() { context.completion(ec, *context.request, response); });
}

}}} // namespace kova::robot_platforms::detail
