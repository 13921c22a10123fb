#pragma once

#include <kova/system/detail/exception_base.h>

#include <string>

namespace kova { namespace robot_platforms {

// The flat family of the client's exceptions: one class per kind of failure, each naming
// itself through typeName. Catch ExceptionBase for every failure the link or the robot
// reports; arguments refused before sending and empty handles throw standard exceptions.
#define KOVA_DECLARE_EXCEPTION(Name)                                           \
    class Name : public kova::system::detail::ExceptionBase                    \
    {                                                                          \
    public:                                                                    \
        explicit Name(const std::string& message);                             \
        Name(const Name& other);                                               \
        ~Name() override;                                                      \
        std::string typeName() const override;                                 \
    }

KOVA_DECLARE_EXCEPTION(ConnectionTimeOutException);
KOVA_DECLARE_EXCEPTION(AlreadyConnectedException);
KOVA_DECLARE_EXCEPTION(ConnectionLostException);
KOVA_DECLARE_EXCEPTION(UnauthorizedRequestException);
KOVA_DECLARE_EXCEPTION(RequestTimeOutException);
KOVA_DECLARE_EXCEPTION(PathFindFailException);
KOVA_DECLARE_EXCEPTION(UnsupportedCommandException);
KOVA_DECLARE_EXCEPTION(ConnectionFailException);
KOVA_DECLARE_EXCEPTION(ParseInvalidException);
KOVA_DECLARE_EXCEPTION(InvalidArgumentsException);
KOVA_DECLARE_EXCEPTION(OutOfResourceException);
KOVA_DECLARE_EXCEPTION(OperationFailException);
KOVA_DECLARE_EXCEPTION(HttpBadRequestException);
KOVA_DECLARE_EXCEPTION(HttpUnauthorizedException);
KOVA_DECLARE_EXCEPTION(HttpForbiddenException);
KOVA_DECLARE_EXCEPTION(HttpNotFoundException);
KOVA_DECLARE_EXCEPTION(HttpInternalServerErrorException);
KOVA_DECLARE_EXCEPTION(HttpGatewayTimeoutException);

#undef KOVA_DECLARE_EXCEPTION

}} // namespace kova::robot_platforms
