#pragma once

#include <boost/system/error_code.hpp>

#include <string>
#include <type_traits>

namespace kova { namespace robot_platforms { namespace tessaro {

// Codes of the category "tessaro": the client's own failures.
enum tessaro_errc
{
    unknown_status = -1,        // a controller status word without its own code
    connection_timeout = 1,     // a synchronous wait ran out of time
    already_connected = 2,
    connection_lost = 3,
    unauthorized_request = 4,
    request_timeout = 5,
    path_find_fail = 6,
    unsupported_command = 7,
    connection_fail = 8,
    parse_invalid = 9,
    invalid_arguments = 10,
    out_of_resource = 11,
    operation_fail = 12,
    http_bad_request = 400,
    http_unauthorized = 401,
    http_forbidden = 403,
    http_not_found = 404,
    http_internal_server_error = 500,
    http_gateway_timeout = 504
};

// The category named "tessaro". Its one object is constant-initialised, so it may be used
// from any static constructor or destructor; categories compare by identity.
class tessaro_error_category final : public boost::system::error_category
{
public:
    constexpr tessaro_error_category() noexcept = default;

    const char* name() const noexcept override;
    // The texts of codes 1 to 7; "Unknown" for every other value.
    std::string message(int value) const override;
};

const tessaro_error_category& tessaro_category();

inline boost::system::error_code make_error_code(tessaro_errc code)
{
    return boost::system::error_code(static_cast<int>(code), tessaro_category());
}

}}} // namespace kova::robot_platforms::tessaro

namespace boost { namespace system {
template <>
struct is_error_code_enum<kova::robot_platforms::tessaro::tessaro_errc> : std::true_type
{
};
}} // namespace boost::system
