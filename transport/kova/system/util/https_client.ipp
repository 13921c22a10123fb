#pragma once

#include <kova/system/this_thread.h>
#include <kova/system/util/curl_global_initializer.h>
#include <kova/system/util/http_header_block.h>

#include <boost/move/utility_core.hpp>

#include <algorithm>
#include <cstring>
#include <utility>

namespace kova { namespace system { namespace util {

template <class Handler>
HttpsClient<Handler>::HttpsClient()
    : multi_(nullptr), workers_(new kova::system::detail::EndingThreads), started_(false), stopped_(false),
      closed_(false)
{
    ensureCurlGlobalInit();
}

template <class Handler>
HttpsClient<Handler>::~HttpsClient()
{
    stop();
}

template <class Handler>
void HttpsClient<Handler>::start()
{
    boost::mutex::scoped_lock lock(stopMutex_);
    if (started_ || stopped_)
        return;
    started_ = true;
    CURLM* multi = curl_multi_init();
    if (!multi)
        return; // transfers wait in the hand-over list until stop releases them
    // One transfer per connection at a time: a peer whose status line claims HTTP/2 on a
    // plain connection would otherwise get a second request on it before the first reply,
    // and the replies would reach the wrong transfers.
    curl_multi_setopt(multi, CURLMOPT_PIPELINING, static_cast<long>(CURLPIPE_NOTHING));
    {
        boost::mutex::scoped_lock contextLock(contextMutex_);
        multi_ = multi;
    }
    // The worker holds the client while it runs and lets go at its end.
    ClientPtr self = this->shared_from_this();
    boost::shared_ptr<kova::system::detail::EndingThreads> workers = workers_;
    workers->started(); // before the worker, which may end at once
    try {
        worker_ = boost::thread([self, workers]() mutable {
            self->workerThread();
            self.reset();
            workers->ended();
        });
    } catch (...) {
        workers->ended();
        throw;
    }
}

template <class Handler>
void HttpsClient<Handler>::stop()
{
    {
        boost::mutex::scoped_lock lock(stopMutex_);
        if (stopped_)
            return;
        stopped_ = true;
    }
    workers_->ending();
    {
        boost::mutex::scoped_lock lock(contextMutex_);
        if (multi_)
            curl_multi_wakeup(multi_);
    }
    // start has returned: it holds the stop lock until the worker is set.
    if (worker_.joinable()) {
        if (worker_.get_id() == boost::this_thread::get_id())
            worker_.detach();
        else
            worker_.join();
    }
    // Released outside the lock: a transfer may hold the last reference to this client.
    ClientPtr self = this->weak_from_this().lock();
    ContextTable abandoned;
    CURLM* multi = nullptr;
    {
        boost::mutex::scoped_lock lock(contextMutex_);
        closed_ = true;
        abandoned.swap(contexts_);
        handedOver_.clear();
        std::swap(multi, multi_);
    }
    for (typename ContextTable::value_type& entry : abandoned) {
        CURL* easy = static_cast<CURL*>(entry.first);
        if (multi)
            curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    if (multi)
        curl_multi_cleanup(multi);
    abandoned.clear();
    onStopped();
}

template <class Handler>
typename HttpsClient<Handler>::SendResult
HttpsClient<Handler>::send(std::uint32_t requestId, const std::string& method, const std::string& url,
                           const std::vector<std::string>& headerLines, Bytes body)
{
    std::unique_ptr<CurlContext> context(new CurlContext);
    context->requestId = requestId;
    context->method = method;
    context->url = url;
    context->body = std::move(body);
    for (const std::string& line : headerLines) {
        curl_slist* list = curl_slist_append(context->headerList, line.c_str());
        if (!list)
            return SetupFailed;
        context->headerList = list;
    }
    curl_slist* list = curl_slist_append(context->headerList, "Expect:");
    if (!list)
        return SetupFailed;
    context->headerList = list;
    context->client = this->shared_from_this();
    context->handler.reset(new Handler);

    CURL* easy = curl_easy_init();
    if (!easy)
        return SetupFailed;
    context->easy = easy;
    std::string caFile;
    HttpsClientLimits limits;
    {
        boost::mutex::scoped_lock lock(contextMutex_);
        caFile = caFile_;
        limits = limits_;
    }
    if (!configure(easy, *context, caFile, limits)) {
        curl_easy_cleanup(easy);
        return SetupFailed;
    }
    {
        boost::mutex::scoped_lock lock(contextMutex_);
        if (!closed_) {
            contexts_.emplace(easy, std::move(context));
            handedOver_.push_back(easy);
            if (multi_)
                curl_multi_wakeup(multi_);
            return Queued;
        }
    }
    curl_easy_cleanup(easy);
    return Stopped;
}

template <class Handler>
void HttpsClient<Handler>::setCaFile(const std::string& path)
{
    boost::mutex::scoped_lock lock(contextMutex_);
    caFile_ = path;
}

template <class Handler>
void HttpsClient<Handler>::setLimits(const HttpsClientLimits& limits)
{
    boost::mutex::scoped_lock lock(contextMutex_);
    limits_ = limits;
}

template <class Handler>
HttpsClientLimits HttpsClient<Handler>::limits()
{
    boost::mutex::scoped_lock lock(contextMutex_);
    return limits_;
}

template <class Handler>
bool HttpsClient<Handler>::configure(CURL* easy, CurlContext& context, const std::string& caFile,
                                     const HttpsClientLimits& limits)
{
    context.maxBodyBytes = limits.maxBodyBytes;
    bool ok = curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    // libcurl caches a bundle's certificates in the multi handle only when no CA directory
    // is set; with one, every TLS connection reads the whole store again.
    ok = ok && curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr)) == CURLE_OK;
    if (!caFile.empty())
        ok = ok && curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, context.method.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_URL, context.url.c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, context.headerList) == CURLE_OK;
    if (!context.body.empty()) {
        ok = ok && curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                    static_cast<curl_off_t>(context.body.size())) == CURLE_OK;
        ok = ok && curl_easy_setopt(easy, CURLOPT_POSTFIELDS, context.body.data()) == CURLE_OK;
    }
    ok = ok && curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                                static_cast<curl_off_t>(limits.maxBodyBytes)) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT, limits.transferTimeoutSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.noProgressSeconds) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpsClient::onHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &context) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpsClient::onWrite) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &context) == CURLE_OK;
    return ok;
}

template <class Handler>
std::size_t HttpsClient<Handler>::onHeader(char* data, std::size_t size, std::size_t count, void* context)
{
    const std::size_t length = size * count;
    try {
        keepHeader(*static_cast<CurlContext*>(context), data, length);
        return length;
    } catch (...) {
        return 0;
    }
}

template <class Handler>
void HttpsClient<Handler>::keepHeader(CurlContext& transfer, const char* data, std::size_t length)
{
    static const char kStatusStart[] = "HTTP/";
    const std::size_t startSize = sizeof(kStatusStart) - 1;
    if (transfer.rawHeaderText.empty()) {
        // A status line starts a block, and what an earlier block left no longer holds; a
        // block without one is a trailer after the body, not kept.
        if (length < startSize || std::memcmp(data, kStatusStart, startSize) != 0)
            return;
        transfer.statusLine.clear();
        transfer.headerLines.clear();
    }
    transfer.rawHeaderText.append(data, length);
    splitHeaderBlock(transfer.rawHeaderText, transfer.statusLine, transfer.headerLines);
}

template <class Handler>
std::size_t HttpsClient<Handler>::onWrite(char* data, std::size_t size, std::size_t count, void* context)
{
    const std::size_t length = size * count;
    try {
        return keepBody(*static_cast<CurlContext*>(context), data, length) ? length : 0;
    } catch (...) {
        return 0;
    }
}

template <class Handler>
bool HttpsClient<Handler>::keepBody(CurlContext& transfer, const char* data, std::size_t length)
{
    Bytes& body = transfer.responseBody;
    if (length > transfer.maxBodyBytes - body.size()) {
        transfer.overBound = true;
        return false;
    }
    const std::size_t needed = body.size() + length;
    if (needed > body.capacity()) {
        // The announced length at once (libcurl has checked it against the bound), else
        // doubling, never past the bound.
        curl_off_t announced = -1;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        const bool useAnnounced = announced >= 0 && static_cast<std::size_t>(announced) >= needed &&
                                  static_cast<std::size_t>(announced) <= transfer.maxBodyBytes;
        body.reserve(useAnnounced ? static_cast<std::size_t>(announced)
                                  : std::min(std::max(needed, 2 * body.capacity()), transfer.maxBodyBytes));
    }
    body.insert(body.end(), data, data + length);
    return true;
}

template <class Handler>
void HttpsClient<Handler>::workerThread()
{
    kova::system::this_thread::setName("HttpsClient");
    // Only this thread uses the multi handle until stop has joined it.
    static const int kIdleWaitMs = 1000; // libcurl shortens it to its own timers
    while (!isStopped()) {
        addHandedOver();
        if (!multi_)
            return; // a handler called stop, which released the multi handle
        int running = 0;
        curl_multi_perform(multi_, &running);
        collectFinished();
        if (!multi_)
            return;
        curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
}

template <class Handler>
bool HttpsClient<Handler>::isStopped()
{
    boost::mutex::scoped_lock lock(stopMutex_);
    return stopped_;
}

template <class Handler>
void HttpsClient<Handler>::addHandedOver()
{
    std::vector<CURL*> handedOver;
    {
        boost::mutex::scoped_lock lock(contextMutex_);
        handedOver.swap(handedOver_);
    }
    // A handler that calls stop releases the multi handle and every transfer still in the
    // table, the rest of these too: they are not touched again.
    for (std::size_t i = 0; i < handedOver.size() && multi_; ++i) {
        if (curl_multi_add_handle(multi_, handedOver[i]) != CURLM_OK)
            finish(handedOver[i], CURLE_FAILED_INIT, 0);
    }
}

template <class Handler>
void HttpsClient<Handler>::collectFinished()
{
    int left = 0;
    // As in addHandedOver, a handler's stop ends the loop.
    while (CURLMsg* message = multi_ ? curl_multi_info_read(multi_, &left) : nullptr) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The message does not outlive the removal of its handle.
        CURL* easy = message->easy_handle;
        const CURLcode transferResult = message->data.result;
        curl_multi_remove_handle(multi_, easy);
        long statusCode = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &statusCode);
        finish(easy, transferResult, statusCode);
    }
}

template <class Handler>
void HttpsClient<Handler>::finish(CURL* easy, CURLcode transferResult, long statusCode)
{
    // The table owns the handle: one it no longer holds was released by stop already.
    std::unique_ptr<CurlContext> context = takeContext(easy);
    if (!context)
        return;
    curl_easy_cleanup(easy);
    if (context->overBound)
        transferResult = CURLE_FILESIZE_EXCEEDED;
    (*context->handler)(context->client, context->requestId, transferResult, statusCode, context->statusLine,
                        context->headerLines, std::move(context->responseBody));
}

template <class Handler>
std::unique_ptr<typename HttpsClient<Handler>::CurlContext> HttpsClient<Handler>::takeContext(CURL* easy)
{
    std::unique_ptr<CurlContext> context;
    boost::mutex::scoped_lock lock(contextMutex_);
    typename ContextTable::iterator found = contexts_.find(easy);
    if (found != contexts_.end()) {
        context = std::move(found->second);
        contexts_.erase(found);
    }
    return context;
}

}}} // namespace kova::system::util
