#include <kova/robot_platforms/detail/tessaro_tcp_request.h>
#include <kova/robot_platforms/detail/tessaro_tcp_response.h>

#include <gtest/gtest.h>

#include <json/reader.h>

namespace {

using kova::json::fromJson;
using kova::json::toJson;
using kova::robot_platforms::detail::TessaroTcpRequest;
using kova::robot_platforms::detail::TessaroTcpRequestPtr;
using kova::robot_platforms::detail::TessaroTcpResponse;
using kova::robot_platforms::detail::TessaroTcpResponsePtr;

Json::Value parse(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(Json::Reader().parse(text, value)) << text;
    return value;
}

TEST(TessaroTcpEnvelope, ResponsesNeedAnUnsignedIdentifierAndAResult)
{
    struct Case
    {
        const char* json;
        bool legal;
        std::uint32_t requestId;
    } cases[] = {
        {R"({"request_id":5,"result":{"code":0}})", true, 5},
        {R"({"request_id":4294967295,"result":0})", true, 4294967295u},
        {R"({"request_id":5.0,"result":"text"})", true, 5},
        {R"({"request_id":0,"result":[]})", true, 0},
        {R"({})", false, 0},
        {R"({"result":1})", false, 0},
        {R"({"request_id":5})", false, 0},
        {R"({"request_id":5,"result":null})", false, 0},
        {R"({"request_id":null,"result":1})", false, 0},
        {R"({"request_id":-1,"result":1})", false, 0},
        {R"({"request_id":4294967296,"result":1})", false, 0},
        {R"({"request_id":"5","result":1})", false, 0},
        {R"({"request_id":true,"result":1})", false, 0},
        {R"({"request_id":[5],"result":1})", false, 0},
        {R"([5, 1])", false, 0},
        {R"("text")", false, 0},
        {R"(null)", false, 0},
    };
    for (const Case& c : cases) {
        const Json::Value value = parse(c.json);
        TessaroTcpResponsePtr response = fromJson<TessaroTcpResponsePtr>(value);
        ASSERT_EQ(static_cast<bool>(response), c.legal) << c.json;
        if (!response)
            continue;
        EXPECT_EQ(response->requestId(), c.requestId) << c.json;
        EXPECT_EQ(response->result(), value["result"]) << c.json;
        EXPECT_EQ(toJson(response)["request_id"].asUInt(), c.requestId) << c.json;
    }
}

TEST(TessaroTcpEnvelope, RequestsCarryTheirArgumentsAsTheyAre)
{
    TessaroTcpRequestPtr plain(new TessaroTcpRequest("getpose"));
    EXPECT_EQ(toJson(plain), parse(R"({"command":"getpose","args":null})"));

    const Json::Value value = parse(R"({"command":"moveto","args":[{"x":1},2],"extra":true})");
    TessaroTcpRequestPtr read = fromJson<TessaroTcpRequestPtr>(value);
    EXPECT_EQ(read->command(), "moveto");
    EXPECT_EQ(read->args(), value["args"]);
    EXPECT_EQ(toJson(read), parse(R"({"command":"moveto","args":[{"x":1},2]})"));
}

} // namespace
