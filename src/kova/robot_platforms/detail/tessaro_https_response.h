#pragma once

#include <kova/robot_platforms/detail/http_header_value.h>

#include <curl/curl.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// What came back for one REST request: the transfer's libcurl result, the response code
// libcurl recorded (0 when no response arrived), the status line of the last header block
// without its line end (empty when no block arrived whole, or the last one was cut), the
// headers by name (text values) and the body. A default response (CURLE_OK, 0, all empty) is what requests that fail before
// a transfer ends receive. Held by boost::shared_ptr.
class TessaroHttpsResponse
{
public:
    typedef std::map<std::string, HttpHeaderValue> Headers;
    typedef std::vector<std::uint8_t> Bytes;

    TessaroHttpsResponse() = default;

    CURLcode transferResult() const { return transferResult_; }
    void setTransferResult(CURLcode transferResult) { transferResult_ = transferResult; }
    long statusCode() const { return statusCode_; }
    void setStatusCode(long statusCode) { statusCode_ = statusCode; }
    const std::string& statusLine() const { return statusLine_; }
    void setStatusLine(const std::string& statusLine) { statusLine_ = statusLine; }
    const Headers& headers() const { return headers_; }
    void setHeaders(const Headers& headers) { headers_ = headers; }
    const Bytes& body() const { return body_; }
    void setBody(Bytes body) { body_ = std::move(body); }

private:
    CURLcode transferResult_ = CURLE_OK;
    long statusCode_ = 0;
    std::string statusLine_;
    Headers headers_;
    Bytes body_;
};

typedef boost::shared_ptr<TessaroHttpsResponse> TessaroHttpsResponsePtr;

}}} // namespace kova::robot_platforms::detail
