// What a caller of the core platform meets when the link is lost or a reply cannot be read.
#include <kova/robot_platforms/tessaro_core_platform.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include <kova/system/util/log_level.h>

#include "support/fake_controller.h"
#include "support/json_text.h"
#include "support/recording_log_appender.h"

#include <boost/asio/error.hpp>
#include <gtest/gtest.h>
#include <json/value.h>

#include <string>
#include <vector>

namespace {

using kova::robot_platforms::ConnectionFailException;
using kova::robot_platforms::TessaroCorePlatform;
using kova_test::FakeController;
using kova_test::FakeReply;
using kova_test::FakeRequest;

// The status a controller answers a command with that has no result.
const char kDone[] = R"({"code":0,"codestr":"done"})";

class CoreFailures : public ::testing::Test
{
protected:
    CoreFailures() : platform(TessaroCorePlatform::connect("127.0.0.1", fake.port(), 10000)) {}
    ~CoreFailures() override { platform.disconnect(); }

    // Answers every request with this result.
    void answerAll(const Json::Value& result)
    {
        fake.respond([result](const FakeRequest&) { return std::vector<FakeReply>{FakeReply::result(result)}; });
    }

    FakeController fake;
    TessaroCorePlatform platform;
};

// The lost link is a connection failure with the socket's message, for that call and every
// later one: the platform does not connect again.
TEST_F(CoreFailures, ALostLinkFailsEveryLaterCallAndIsNotReconnected)
{
    answerAll(Json::Value(80));
    ASSERT_EQ(80, platform.getLocalizationQuality());
    fake.respond([](const FakeRequest&) { return std::vector<FakeReply>{FakeReply::close()}; });
    const std::string endOfFile = boost::system::error_code(boost::asio::error::eof).message();
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        try {
            platform.getLocalizationQuality();
            ADD_FAILURE() << "no exception";
        } catch (const ConnectionFailException& e) {
            EXPECT_EQ(endOfFile, e.message());
        }
    }
    EXPECT_EQ(1u, fake.connectionCount());
}

// A reply value of a kind the operation cannot read fails that call with "Invalid argument"
// and a warning; the link stays up.
TEST_F(CoreFailures, AReplyOfTheWrongKindFailsThatCallAndTheLinkStaysUp)
{
    const struct
    {
        const char* name;
        const char* reply;
        bool lines; // getLines, else getLocalizationQuality
    } rows[] = {
        {"lines answered by a status", kDone, true},
        {"quality answered by a status", kDone, false},
        {"quality as a word", R"("abc")", false},
        {"quality past int", "1e12", false},
        {"quality as an object", R"({"value":80})", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        kova_test::ScopedLogCapture capture(kova::system::util::log_level::warn);
        answerAll(kova_test::parseJson(row.reply));
        try {
            if (row.lines)
                platform.getLines(kova::features::artifact_provider::ArtifactUsageVirtualWall);
            else
                platform.getLocalizationQuality();
            ADD_FAILURE() << "no exception";
        } catch (const ConnectionFailException& e) {
            EXPECT_EQ("Invalid argument", e.message());
        }
        bool warned = false;
        for (const kova_test::LoggedLine& line : capture.lines())
            warned = warned || line.message == "Unknown error: Invalid argument";
        EXPECT_TRUE(warned);
        answerAll(Json::Value(80));
        EXPECT_EQ(80, platform.getLocalizationQuality());
    }
    // A record reads the members it finds: a status is a zero pose.
    answerAll(kova_test::parseJson(kDone));
    const kova::core::Pose pose = platform.getPose();
    EXPECT_EQ(0.0, pose.x());
    EXPECT_EQ(0.0, pose.yaw());
    EXPECT_EQ(1u, fake.connectionCount());
}

// The statistics read the reply's value with jsoncpp, whose exception reaches the caller.
TEST_F(CoreFailures, TheStatisticsThrowJsoncppsExceptionForAValueOfAnotherKind)
{
    answerAll(Json::Value("text"));
    EXPECT_THROW(platform.getStatisticInt(), Json::LogicError);
    EXPECT_THROW(platform.getStatisticFloat(), Json::LogicError);
    answerAll(Json::Value(1e12));
    EXPECT_THROW(platform.getStatisticInt(), Json::LogicError);
    answerAll(Json::Value(7));
    EXPECT_EQ(7, platform.getStatisticInt());
}

} // namespace
