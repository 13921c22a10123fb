/*
 * Tests the movement controller and the diagnosis provider against the fake controller of the
 * feature fixture. The movement controller passes one boolean to and fro, so a table of command,
 * reply, call and expected arguments covers it. The diagnosis provider packs a command name and
 * its arguments into one request and then interprets the reply's own result field, so its tests go
 * through well-formed and malformed replies one by one. Refusals from the controller form a
 * separate layer, dealt with before that interpretation.
 */
#include <kova/robot_platforms/tessaro_diagnosis_provider.h>
#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/robot_platforms/tessaro_movement_controller.h>

#include "feature_fixture.h"
#include "support/json_text.h"

#include <boost/make_shared.hpp>

#include <stdexcept>

namespace {

using kova::robot_platforms::ParseInvalidException;
using kova::robot_platforms::TessaroDiagnosisProvider;
using kova::robot_platforms::TessaroMovementController;
using kova_test::boolResult;
using kova_test::parseJson;

using MovementControllerTest = kova_test::FeatureFixture;
using DiagnosisProviderTest = kova_test::FeatureFixture;

TEST_F(MovementControllerTest, EachCallSendsItsCommandAndReturnsTheControllersAnswer)
{
    const boost::shared_ptr<TessaroMovementController> controller =
        boost::make_shared<TessaroMovementController>(client);
    // Calls go through the feature interface, so the overrides are tested as a user of the base
    // class reaches them.
    kova::features::MovementController& movement = *controller;
    expectRows({
        {"a false answer to enabling is no error", "setmovementenable", boolResult(false),
         [&] { EXPECT_FALSE(movement.setMovementEnable(true)); }, parseJson(R"({"value":true})")},
        {"disable", "setmovementenable", boolResult(true),
         [&] { EXPECT_TRUE(movement.setMovementEnable(false)); }, parseJson(R"({"value":false})")},
        {"read", "getmovementenable", boolResult(true),
         [&] { EXPECT_TRUE(movement.getMovementEnable()); }, Json::Value()},
    });
}

// The name and the arguments travel under command and args, and invoke returns just the response
// member: [1,2] here, not the whole reply.
TEST_F(DiagnosisProviderTest, InvokeSendsTheCommandAndArgs)
{
    const boost::shared_ptr<TessaroDiagnosisProvider> provider = boost::make_shared<TessaroDiagnosisProvider>(client);
    expectRows({{"invoke", "diagnosis", parseJson(R"({"result":"success","response":[1,2]})"),
                 [&] { EXPECT_EQ(parseJson("[1,2]"), provider->invoke("motor", parseJson(R"({"id":3})"))); },
                 parseJson(R"({"command":"motor","args":{"id":3}})")}});
}

// result must be exactly "success" or "error"; "Success", true or a missing result is a parse
// failure. A missing response counts as null. For an error, code and message must both be strings,
// and then the message alone becomes the exception's text, even when it is empty.
TEST_F(DiagnosisProviderTest, TheReplyDecidesBetweenResponseRuntimeErrorAndParseInvalid)
{
    enum Outcome { Response, RuntimeError, ParseInvalid };
    const struct {
        const char* reply;
        Outcome outcome;
        const char* expected; // the response's JSON, or the error's text
    } cases[] = {
        {R"({"result":"success","response":{"a":1}})", Response, R"({"a":1})"},
        {R"({"result":"success","response":null})", Response, "null"},
        {R"({"result":"success"})", Response, "null"},
        {R"({"result":"error","error":{"code":"busy","message":"motor busy"}})", RuntimeError, "motor busy"},
        {R"({"result":"error","error":{"code":"busy","message":""}})", RuntimeError, ""},
        {R"({"result":"error","error":{"code":5,"message":"motor busy"}})", ParseInvalid, ""},
        {R"({"result":"error","error":{"code":"busy","message":5}})", ParseInvalid, ""},
        {R"({"result":"error","error":{"code":"busy"}})", ParseInvalid, ""},
        {R"({"result":"error","error":"busy"})", ParseInvalid, ""},
        {R"({"result":"error","error":null})", ParseInvalid, ""},
        {R"({"result":"error"})", ParseInvalid, ""},
        {R"({"result":"Success","response":1})", ParseInvalid, ""},
        {R"({"result":true})", ParseInvalid, ""},
        {R"({"response":1})", ParseInvalid, ""},
        {R"({})", ParseInvalid, ""},
        {R"(["success"])", ParseInvalid, ""},
        {R"("success")", ParseInvalid, ""},
    };
    const boost::shared_ptr<TessaroDiagnosisProvider> provider = boost::make_shared<TessaroDiagnosisProvider>(client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        fake.answer("diagnosis", kova_test::FakeReply::result(parseJson(c.reply)));
        // Handlers are tried in order. Other library exceptions are caught ahead of
        // std::runtime_error and fail the row, so they cannot pass for the plain runtime_error
        // that a reported error should give.
        try {
            const Json::Value response = provider->invoke("check", Json::Value());
            // Reached only when invoke returned, so a row that expects an exception fails here.
            EXPECT_EQ(Response, c.outcome);
            EXPECT_EQ(parseJson(c.expected), response);
        } catch (const ParseInvalidException&) {
            EXPECT_EQ(ParseInvalid, c.outcome);
        } catch (const kova::system::detail::ExceptionBase& e) {
            ADD_FAILURE() << e.what();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(RuntimeError, c.outcome);
            EXPECT_STREQ(c.expected, e.what());
        }
    }
}

// An unrecognised reply such as {} gives ParseInvalidException, so a refusal has to be detected
// first or its own exception type would be lost.
TEST_F(DiagnosisProviderTest, ControllerErrorsPassBeforeAnyReplyCheck)
{
    const boost::shared_ptr<TessaroDiagnosisProvider> provider = boost::make_shared<TessaroDiagnosisProvider>(client);
    fake.answer("diagnosis", kova_test::FakeReply::result(kova_test::refusal("unsupported_command")));
    EXPECT_THROW(provider->invoke("check", Json::Value()), kova::robot_platforms::UnsupportedCommandException);
}

} // namespace
