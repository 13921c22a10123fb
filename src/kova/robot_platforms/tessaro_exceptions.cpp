#include <kova/robot_platforms/tessaro_exceptions.h>

namespace kova { namespace robot_platforms {

#define KOVA_DEFINE_EXCEPTION(Name)                                            \
    Name::Name(const std::string& message) : ExceptionBase(message) {}         \
    Name::Name(const Name& other) = default;                                   \
    Name::~Name() = default;                                                   \
    std::string Name::typeName() const { return #Name; }

KOVA_DEFINE_EXCEPTION(ConnectionTimeOutException)
KOVA_DEFINE_EXCEPTION(AlreadyConnectedException)
KOVA_DEFINE_EXCEPTION(ConnectionLostException)
KOVA_DEFINE_EXCEPTION(UnauthorizedRequestException)
KOVA_DEFINE_EXCEPTION(RequestTimeOutException)
KOVA_DEFINE_EXCEPTION(PathFindFailException)
KOVA_DEFINE_EXCEPTION(UnsupportedCommandException)
KOVA_DEFINE_EXCEPTION(ConnectionFailException)
KOVA_DEFINE_EXCEPTION(ParseInvalidException)
KOVA_DEFINE_EXCEPTION(InvalidArgumentsException)
KOVA_DEFINE_EXCEPTION(OutOfResourceException)
KOVA_DEFINE_EXCEPTION(OperationFailException)
KOVA_DEFINE_EXCEPTION(HttpBadRequestException)
KOVA_DEFINE_EXCEPTION(HttpUnauthorizedException)
KOVA_DEFINE_EXCEPTION(HttpForbiddenException)
KOVA_DEFINE_EXCEPTION(HttpNotFoundException)
KOVA_DEFINE_EXCEPTION(HttpInternalServerErrorException)
KOVA_DEFINE_EXCEPTION(HttpGatewayTimeoutException)

#undef KOVA_DEFINE_EXCEPTION

}} // namespace kova::robot_platforms
