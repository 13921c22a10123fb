#include <kova/robot_platforms/detail/tessaro_error_handler.h>

#include <kova/robot_platforms/tessaro/tessaro_error_category.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include <support/recording_log_appender.h>

#include <boost/system/error_code.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace tessaro = kova::robot_platforms::tessaro;
using kova::robot_platforms::detail::TessaroErrorHandler;
using kova::system::detail::ExceptionBase;

boost::system::error_code tessaroCode(int value)
{
    return boost::system::error_code(value, tessaro::tessaro_category());
}

struct Thrown
{
    std::string typeName;
    std::string message;
    int line = 0;
    std::string function;
};

Thrown catchFrom(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ExceptionBase& e) {
        return {e.typeName(), e.message(), e.line(), e.function()};
    }
    return {};
}

const char* const kChannel = "kova.robot_platforms.detail.TessaroErrorHandler";

TEST(TessaroErrorHandlerTest, ZeroOfAnyCategoryIsSuccess)
{
    kova_test::ScopedLogCapture capture;
    EXPECT_NO_THROW(TessaroErrorHandler::handle(tessaroCode(0)));
    EXPECT_NO_THROW(TessaroErrorHandler::handle(boost::system::error_code()));
    EXPECT_NO_THROW(TessaroErrorHandler::handle(
        boost::system::error_code(0, boost::system::generic_category())));
    EXPECT_TRUE(capture.lines().empty());
}

TEST(TessaroErrorHandlerTest, EachCodeThrowsItsClassMessageAndLine)
{
    struct Case { int value; const char* type; const char* message; int line; };
    const Case cases[] = {
        {1, "ConnectionTimeOutException", "connection timeout", 20},
        {2, "AlreadyConnectedException", "already connected", 23},
        {3, "ConnectionLostException", "connection lost", 26},
        {4, "UnauthorizedRequestException", "unauthorized request", 29},
        {5, "RequestTimeOutException", "request timeout", 32},
        {6, "PathFindFailException", "path find fail", 35},
        {7, "UnsupportedCommandException", "unsupported command", 38},
        {8, "ConnectionFailException", "connection fail", 41},
        {9, "ParseInvalidException", "parse invalid", 44},
        {10, "InvalidArgumentsException", "invalid arguments", 47},
        {11, "OutOfResourceException", "out of resource", 50},
        {12, "OperationFailException", "operation fail", 53},
        {400, "HttpBadRequestException", "bad request", 56},
        {401, "HttpUnauthorizedException", "unauthorized", 59},
        {403, "HttpForbiddenException", "forbidden", 62},
        {404, "HttpNotFoundException", "not found", 65},
        {500, "HttpInternalServerErrorException", "internal server error", 68},
        {504, "HttpGatewayTimeoutException", "gateway timeout", 71},
        {-1, "ConnectionFailException", "connection failure", 74},
        {13, "ConnectionFailException", "connection failure", 74},
        {402, "ConnectionFailException", "connection failure", 74},
        {505, "ConnectionFailException", "connection failure", 74},
    };
    kova_test::ScopedLogCapture capture;
    for (const Case& c : cases) {
        const Thrown t = catchFrom([&] { TessaroErrorHandler::handle(tessaroCode(c.value)); });
        EXPECT_EQ(c.type, t.typeName) << c.value;
        EXPECT_EQ(c.message, t.message) << c.value;
        EXPECT_EQ(c.line, t.line) << c.value;
        EXPECT_EQ("kova::robot_platforms::detail::TessaroErrorHandler::handle", t.function);
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST(TessaroErrorHandlerTest, ForeignCategoryBecomesConnectionFailWithItsText)
{
    kova_test::ScopedLogCapture capture;
    const boost::system::error_code invalid(22, boost::system::generic_category());
    const Thrown t = catchFrom([&] { TessaroErrorHandler::handle(invalid); });
    EXPECT_EQ("ConnectionFailException", t.typeName);
    EXPECT_EQ(invalid.message(), t.message);
    EXPECT_EQ(81, t.line);
    EXPECT_EQ(std::vector<kova_test::LoggedLine>({{kChannel, 2, "Unknown error: " + invalid.message()}}),
              capture.lines());
}

TEST(TessaroErrorHandlerTest, CaughtByBaseKeepsItsClass)
{
    try {
        TessaroErrorHandler::handle(tessaroCode(500));
        FAIL();
    } catch (const ExceptionBase& e) {
        EXPECT_EQ("HttpInternalServerErrorException", e.typeName());
        EXPECT_NE(nullptr, dynamic_cast<const kova::robot_platforms::HttpInternalServerErrorException*>(&e));
        EXPECT_EQ("src/kova/robot_platforms/detail/tessaro_error_handler.cpp(68): "
                  "HttpInternalServerErrorException: internal server error",
                  std::string(e.what()));
    }
}

TEST(TessaroErrorHandlerTest, ThrowFunctions)
{
    using namespace kova::robot_platforms::detail;
    EXPECT_THROW(throwTimeout(), kova::robot_platforms::ConnectionTimeOutException);
    EXPECT_THROW(throwRequestTimeout(), kova::robot_platforms::RequestTimeOutException);
    EXPECT_THROW(throwHttpBadRequest(), kova::robot_platforms::HttpBadRequestException);
    EXPECT_THROW(throwParseInvalid(), kova::robot_platforms::ParseInvalidException);
    EXPECT_EQ(20, catchFrom([] { throwTimeout(); }).line);
    try {
        throwRuntimeError("E42", "motor stalled");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("motor stalled", e.what());
    }
}

} // namespace
