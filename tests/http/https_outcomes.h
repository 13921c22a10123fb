#pragma once

#include <kova/robot_platforms/detail/tessaro_https_connection.h>

#include <boost/make_shared.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace kova_http_test {

using kova::robot_platforms::detail::TessaroHttpsConnection;
using kova::robot_platforms::detail::TessaroHttpsRequest;
using kova::robot_platforms::detail::TessaroHttpsRequestPtr;
using kova::robot_platforms::detail::TessaroHttpsResponse;

// One completion as it was called.
struct Outcome
{
    std::string tag;
    boost::system::error_code ec;
    std::string uri;
    TessaroHttpsResponse response;
};

// Collects the completions of requests in the order they ran.
class Outcomes
{
public:
    TessaroHttpsConnection::Completion completion(const std::string& tag = std::string())
    {
        return [this, tag](const boost::system::error_code& ec, const TessaroHttpsRequest& request,
                           const TessaroHttpsResponse& response) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                outcomes_.push_back(Outcome{tag, ec, request.uri(), response});
            }
            changed_.notify_all();
        };
    }

    bool waitFor(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&]() { return outcomes_.size() >= count; });
    }

    std::vector<Outcome> all() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return outcomes_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Outcome> outcomes_;
};

inline TessaroHttpsRequestPtr makeRequest(const std::string& method, const std::string& uri,
                                          const std::string& body = std::string())
{
    TessaroHttpsRequestPtr request = boost::make_shared<TessaroHttpsRequest>(method, uri);
    request->setBody(TessaroHttpsRequest::Bytes(body.begin(), body.end()));
    return request;
}

inline std::string text(const TessaroHttpsResponse::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace kova_http_test
