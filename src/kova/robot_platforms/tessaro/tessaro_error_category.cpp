#include <kova/robot_platforms/tessaro/tessaro_error_category.h>

#include <kova/system/detail/library_globals.h>

namespace kova { namespace robot_platforms { namespace tessaro {

const char* tessaro_error_category::name() const noexcept
{
    return "tessaro";
}

std::string tessaro_error_category::message(int value) const
{
    switch (value) {
    case connection_timeout: return "Request timeout";
    case already_connected: return "Already connected";
    case connection_lost: return "Connection Lost";
    case unauthorized_request: return "Unauthorized Request";
    case request_timeout: return "Request Timeout";
    case path_find_fail: return "Path Find Fail";
    case unsupported_command: return "Unsupported Command";
    default: return "Unknown";
    }
}

const tessaro_error_category& tessaro_category()
{
    return kova::system::detail::tessaroErrorCategory;
}

}}} // namespace kova::robot_platforms::tessaro
