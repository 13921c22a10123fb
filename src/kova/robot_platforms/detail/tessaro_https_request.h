#pragma once

#include <kova/robot_platforms/detail/http_header_value.h>

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// One REST request: method ("GET", "POST", "PUT" or "DELETE"), the path part of its URL,
// its headers by name (so they go out sorted by name, each name once) and its body. Held by
// boost::shared_ptr.
class TessaroHttpsRequest
{
public:
    typedef std::map<std::string, HttpHeaderValue> Headers;
    typedef std::vector<std::uint8_t> Bytes;

    TessaroHttpsRequest() = default;
    TessaroHttpsRequest(const std::string& method, const std::string& uri) : method_(method), uri_(uri) {}

    const std::string& method() const { return method_; }
    void setMethod(const std::string& method) { method_ = method; }
    const std::string& uri() const { return uri_; }
    void setUri(const std::string& uri) { uri_ = uri; }
    const Headers& headers() const { return headers_; }
    void setHeaders(const Headers& headers) { headers_ = headers; }
    const Bytes& body() const { return body_; }
    void setBody(Bytes body) { body_ = std::move(body); }
    // Hands the body over, uncopied, and leaves the request without one.
    Bytes takeBody()
    {
        Bytes taken;
        taken.swap(body_);
        return taken;
    }

    // Sets the header `name`, replacing one of either kind.
    void setHeader(const std::string& name, const std::string& value) { headers_[name] = value; }
    void setHeader(const std::string& name, int value) { headers_[name] = value; }
    // The value of the header `name`; false, with `value` untouched, when there is none of
    // that kind.
    bool getHeader(const std::string& name, std::string& value) const
    {
        const Headers::const_iterator found = headers_.find(name);
        if (found == headers_.end() || !found->second.isString())
            return false;
        value = found->second.stringValue();
        return true;
    }
    bool getHeader(const std::string& name, int& value) const
    {
        const Headers::const_iterator found = headers_.find(name);
        if (found == headers_.end() || found->second.isString())
            return false;
        value = found->second.intValue();
        return true;
    }

private:
    std::string method_;
    std::string uri_;
    Headers headers_;
    Bytes body_;
};

typedef boost::shared_ptr<TessaroHttpsRequest> TessaroHttpsRequestPtr;

}}} // namespace kova::robot_platforms::detail
