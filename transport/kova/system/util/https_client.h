#pragma once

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
// transfer ends, whatever its outcome. Peers are verified (certificate and host name);
// redirects are not followed; a connection carries one transfer at a time; every transfer is
// bounded by 500 seconds.
//
// The handler contract: for every finished transfer the worker calls a new `Handler` as
//   handler(client, requestId, transferResult, statusCode, statusLine, headerLines, body)
// with the client as ClientPtr, the transfer's CURLcode, the response code (0 when no
// response arrived) and the collected parts. A transfer that failed arrives like any other,
// usually with an empty status line. The handler runs on the worker thread with no lock of
// the client held; it may call send, never stop.
//
// Thread-safety: start, stop, send and setCaFile may be called from any thread; only the
// worker calls functions of the multi handle while it runs. The stop lock guards the
// started and stopped flags, the context lock the context table, the hand-over list and the
// CA file. The worker never takes a caller's lock while holding one of its own, so callers
// may hold their own locks around send.
//
// Always owned by boost::shared_ptr: the worker and every transfer hold a reference, so
// the client lives until stop has ended them (without stop, until the process ends).
template <class Handler>
class HttpsClient : public boost::enable_shared_from_this<HttpsClient<Handler>>, private boost::noncopyable
{
public:
    typedef boost::shared_ptr<HttpsClient> ClientPtr;
    typedef std::vector<std::uint8_t> Bytes;

    // Results of send.
    static const int kQueued = 0;      // the transfer goes out (now, or once start runs)
    static const int kStopped = 1;     // the client is stopped; nothing was queued
    static const int kSetupFailed = 2; // libcurl could not make the transfer; nothing was queued

    static const long kTransferTimeoutSeconds = 500;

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
    // empty, as the payload whatever the method. Transfers queued before start go out once
    // it runs. Returns one of the results above.
    int send(std::uint32_t requestId, const std::string& method, const std::string& url,
             const std::vector<std::string>& headerLines, const Bytes& body);

    // The file of CA certificates that peers are verified against, for transfers queued
    // from now on; empty (the default) for the system's trust store.
    void setCaFile(const std::string& path);

protected:
    // Called once by stop, on its thread, after every transfer and the worker have ended,
    // with no lock held. Does nothing here.
    virtual void onStopped() {}

private:
    // One transfer. The easy handle is the key of its table entry, not a field.
    struct CurlContext
    {
        CurlContext() = default;
        CurlContext(const CurlContext&) = delete;
        CurlContext& operator=(const CurlContext&) = delete;
        ~CurlContext() { curl_slist_free_all(headerList); }

        std::uint32_t requestId = 0;
        std::string rawHeaderText; // header bytes received and not yet split
        std::string method;
        std::string url;
        curl_slist* headerList = nullptr; // owned
        Bytes body;
        std::string statusLine;
        std::vector<std::string> headerLines;
        Bytes responseBody;
        ClientPtr client; // keeps the client alive while the transfer is in flight
        std::unique_ptr<Handler> handler;
    };
    typedef std::map<void*, std::unique_ptr<CurlContext>> ContextTable;

    // Sets the options of a transfer, always in the same order; false when one of them fails.
    static bool configure(CURL* easy, CurlContext& context, const std::string& caFile);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* context);
    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* context);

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
    // so the worker uses it unlocked.
    CURLM* multi_;
    boost::thread worker_;
    boost::mutex stopMutex_;
    boost::mutex contextMutex_;
    bool started_;                   // (stop lock)
    bool stopped_;                   // (stop lock)
    bool closed_;                    // (context lock) stop has released the transfers
    ContextTable contexts_;          // (context lock)
    std::vector<CURL*> handedOver_;  // (context lock) queued, not yet added to the multi handle
    std::string caFile_;             // (context lock)
};

}}} // namespace kova::system::util

#include <kova/system/util/https_client.ipp>
