#include <kova/robot_platforms/detail/tessaro_error_handler.h>

#include <kova/robot_platforms/tessaro/tessaro_error_category.h>
#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/detail/library_globals.h>
#include <kova/system/util/logger.h>

#include <stdexcept>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

namespace tessaro = kova::robot_platforms::tessaro;

kova::system::util::Logger& logger = kova::system::detail::tessaroErrorHandlerLogger;

const char* const kHandlerFile = "src/kova/robot_platforms/detail/tessaro_error_handler.cpp";
const char* const kHandlerFunction = "kova::robot_platforms::detail::TessaroErrorHandler::handle";

// Each kind of failure records its own fixed line of the handler as its throw site.
template <class Exception>
[[noreturn]] void raise(const std::string& message, int line)
{
    Exception exception(message);
    exception.setLocation(kHandlerFile, kHandlerFunction, line);
    throw exception;
}

[[noreturn]] void raiseTessaro(int value)
{
    switch (value) {
    case tessaro::connection_timeout: raise<ConnectionTimeOutException>("connection timeout", 20);
    case tessaro::already_connected: raise<AlreadyConnectedException>("already connected", 23);
    case tessaro::connection_lost: raise<ConnectionLostException>("connection lost", 26);
    case tessaro::unauthorized_request: raise<UnauthorizedRequestException>("unauthorized request", 29);
    case tessaro::request_timeout: raise<RequestTimeOutException>("request timeout", 32);
    case tessaro::path_find_fail: raise<PathFindFailException>("path find fail", 35);
    case tessaro::unsupported_command: raise<UnsupportedCommandException>("unsupported command", 38);
    case tessaro::connection_fail: raise<ConnectionFailException>("connection fail", 41);
    case tessaro::parse_invalid: raise<ParseInvalidException>("parse invalid", 44);
    case tessaro::invalid_arguments: raise<InvalidArgumentsException>("invalid arguments", 47);
    case tessaro::out_of_resource: raise<OutOfResourceException>("out of resource", 50);
    case tessaro::operation_fail: raise<OperationFailException>("operation fail", 53);
    case tessaro::http_bad_request: raise<HttpBadRequestException>("bad request", 56);
    case tessaro::http_unauthorized: raise<HttpUnauthorizedException>("unauthorized", 59);
    case tessaro::http_forbidden: raise<HttpForbiddenException>("forbidden", 62);
    case tessaro::http_not_found: raise<HttpNotFoundException>("not found", 65);
    case tessaro::http_internal_server_error:
        raise<HttpInternalServerErrorException>("internal server error", 68);
    case tessaro::http_gateway_timeout: raise<HttpGatewayTimeoutException>("gateway timeout", 71);
    default: raise<ConnectionFailException>("connection failure", 74);
    }
}

} // namespace

void TessaroErrorHandler::handle(const boost::system::error_code& code)
{
    if (code.value() == 0)
        return;
    if (code.category() != tessaro::tessaro_category()) {
        logger.warn("Unknown error: %s", code.message().c_str());
        raise<ConnectionFailException>(code.message(), 81);
    }
    raiseTessaro(code.value());
}

void throwTimeout()
{
    raiseTessaro(tessaro::connection_timeout);
}

void throwRequestTimeout()
{
    raiseTessaro(tessaro::request_timeout);
}

void throwHttpBadRequest()
{
    raiseTessaro(tessaro::http_bad_request);
}

void throwParseInvalid()
{
    raiseTessaro(tessaro::parse_invalid);
}

void throwRuntimeError(const std::string& /*code*/, const std::string& message)
{
    throw std::runtime_error(message);
}

}}} // namespace kova::robot_platforms::detail
