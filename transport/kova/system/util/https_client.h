#pragma once

#include <kova/system/detail/ending_threads.h>
#include <kova/system/util/https_client_limits.h>

#include <curl/curl.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// Carries HTTP requests over libcurl's multi interface: callers hand over one request at a
// time with an identifier; one worker thread drives every transfer, collects the response's
// status line, header lines and body, and hands them to a `Handler` object when the
// transfer ends, whatever its outcome. Only http and https are spoken, http when the URL
// names no scheme. Peers are verified (certificate and host name) against one CA bundle
// file, loaded once per client: the one set with setCaFile, or else the system's bundle
// that libcurl was built with (libcurl's CA directory is not used). Redirects are not
// followed; a connection carries one transfer at a time; the limits (HttpsClientLimits)
// bound a transfer's time, its stalls and its body.
//
// The handler contract: for every finished transfer the worker calls a new `Handler` as
//   handler(client, requestId, transferResult, statusCode, statusLine, headerLines, body)
// with the client as ClientPtr, the transfer's CURLcode, the response code (0 when no
// response arrived), the status line and header lines of the last header block (empty
// when it did not arrive whole) and the body, an rvalue the handler may take. A transfer that
// failed arrives like any other; a body past the bound, announced or not, ends its transfer
// with CURLE_FILESIZE_EXCEEDED, and a failure to keep what arrived (out of memory) with
// CURLE_WRITE_ERROR. The handler runs on the worker thread with no lock of the client held;
// it may call send, and stop (the worker is then detached and ends after the handler).
//
// Thread-safety: start, stop, send, setCaFile and setLimits may be called from any thread;
// only the worker calls functions of the multi handle while it runs. The stop lock guards
// the started and stopped flags, the context lock the context table, the hand-over list,
// the CA file and the limits. The worker never takes a caller's lock while holding one of
// its own, so callers may hold their own locks around send.
//
// Always owned by boost::shared_ptr: the worker and every transfer hold a reference, so
// the client lives until stop has ended them (without stop, until the process ends).
template <class Handler>
class HttpsClient : public boost::enable_shared_from_this<HttpsClient<Handler>>, private boost::noncopyable
{
public:
    typedef boost::shared_ptr<HttpsClient> ClientPtr;
    typedef std::vector<std::uint8_t> Bytes;

    enum SendResult {
        Queued,     // the transfer goes out (now, or once start runs)
        Stopped,    // the client is stopped; nothing was queued
        SetupFailed // libcurl could not make the transfer; nothing was queued
    };

    // Runs libcurl's global initialisation once per process; makes no handle, no thread.
    HttpsClient();
    virtual ~HttpsClient();

    // Makes the multi handle and starts the worker, on the first call only; a later call,
    // or one after stop, does nothing.
    void start();
    // The first call ends the worker without waiting for running transfers, releases every
    // transfer not yet finished (their handlers are never called) and the multi handle, and
    // then calls onStopped. Later calls do nothing.
    void stop();

    // Queues one transfer: `method` as the request's method, `headerLines` (each a complete
    // "name: value" line) in order followed by an empty "Expect:", and `body`, when it is not
    // empty, as the payload whatever the method (kept by the transfer, uncopied). Transfers
    // queued before start go out once it runs.
    SendResult send(std::uint32_t requestId, const std::string& method, const std::string& url,
                    const std::vector<std::string>& headerLines, Bytes body);

    // The file of CA certificates that peers are verified against, for transfers queued
    // from now on; empty (the default) for the system's bundle.
    void setCaFile(const std::string& path);
    // The limits of transfers queued from now on; the defaults at construction.
    void setLimits(const HttpsClientLimits& limits);
    HttpsClientLimits limits();

protected:
    // Called once by stop, on its thread, after every transfer and the worker have ended,
    // with no lock held. Does nothing here.
    virtual void onStopped() {}

private:
    // One transfer; the key of its table entry is its easy handle, which it outlives.
    struct CurlContext
    {
        CurlContext() = default;
        CurlContext(const CurlContext&) = delete;
        CurlContext& operator=(const CurlContext&) = delete;
        ~CurlContext() { curl_slist_free_all(headerList); }

        std::uint32_t requestId = 0;
        CURL* easy = nullptr;      // not owned
        std::size_t maxBodyBytes = 0;
        bool overBound = false;    // the body passed maxBodyBytes
        std::string rawHeaderText; // header bytes of the current block, not yet split
        std::string method;
        std::string url;
        curl_slist* headerList = nullptr; // owned
        Bytes body; // handed to libcurl by pointer
        std::string statusLine;
        std::vector<std::string> headerLines;
        Bytes responseBody;
        ClientPtr client; // keeps the client alive while the transfer is in flight
        std::unique_ptr<Handler> handler;
    };
    typedef std::map<void*, std::unique_ptr<CurlContext>> ContextTable;

    // Sets the options of a transfer, always in the same order; false when one of them fails.
    static bool configure(CURL* easy, CurlContext& context, const std::string& caFile,
                          const HttpsClientLimits& limits);
    // The callbacks of libcurl: nothing is thrown out of them; a short count ends the transfer.
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* context);
    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* context);
    static void keepHeader(CurlContext& transfer, const char* data, std::size_t length);
    // Appends the bytes unless they take the body past its bound (then false).
    static bool keepBody(CurlContext& transfer, const char* data, std::size_t length);

    void workerThread();
    bool isStopped();
    // Adds the handed-over transfers to the multi handle; one that libcurl refuses ends at once.
    void addHandedOver();
    // Ends every transfer that libcurl reports done.
    void collectFinished();
    void finish(CURL* easy, CURLcode transferResult, long statusCode);
    // Removes the context of `easy` from the table; empty when it is not there.
    std::unique_ptr<CurlContext> takeContext(CURL* easy);

    // (context lock) Set by start before the worker runs and taken by stop after it ended,
    // or on the worker itself when a handler calls stop, so the worker uses it unlocked.
    CURLM* multi_;
    boost::thread worker_;
    // The worker, which the process's exit waits for once stop was called.
    boost::shared_ptr<kova::system::detail::EndingThreads> workers_;
    boost::mutex stopMutex_;
    boost::mutex contextMutex_;
    bool started_;                   // (stop lock)
    bool stopped_;                   // (stop lock)
    bool closed_;                    // (context lock) stop has released the transfers
    ContextTable contexts_;          // (context lock)
    std::vector<CURL*> handedOver_;  // (context lock) queued, not yet added to the multi handle
    std::string caFile_;             // (context lock)
    HttpsClientLimits limits_;       // (context lock)
};

}}} // namespace kova::system::util

#include <kova/system/util/https_client.ipp>
