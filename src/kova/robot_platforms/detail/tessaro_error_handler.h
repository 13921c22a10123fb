#pragma once

#include <boost/system/error_code.hpp>

#include <string>

namespace kova { namespace robot_platforms { namespace detail {

// The one place where an error code becomes an exception: the error policy of every
// synchronous wait.
struct TessaroErrorHandler
{
    // Returns when the code's value is 0 (of any category). Otherwise throws the exception
    // of the code's kind; a code of another category becomes ConnectionFailException with
    // the code's own text, after a warning line.
    static void handle(const boost::system::error_code& code);
};

// ConnectionTimeOutException "connection timeout" (code 1).
[[noreturn]] void throwTimeout();
// RequestTimeOutException "request timeout" (code 5).
[[noreturn]] void throwRequestTimeout();
// HttpBadRequestException "bad request" (code 400).
[[noreturn]] void throwHttpBadRequest();
// ParseInvalidException "parse invalid" (code 9).
[[noreturn]] void throwParseInvalid();
// std::runtime_error carrying the message alone; the code text is not part of it.
[[noreturn]] void throwRuntimeError(const std::string& code, const std::string& message);

}}} // namespace kova::robot_platforms::detail
