#include <kova/robot_platforms/detail/tessaro_packet_parser.h>

#include <gtest/gtest.h>

#include <json/reader.h>

#include <exception>
#include <string>

namespace {

using kova::robot_platforms::detail::kMaxPacketDepth;
using kova::robot_platforms::detail::parsePacket;

bool parse(const std::string& text, Json::Value& value)
{
    return parsePacket(text.data(), text.data() + text.size(), value);
}

// Texts on which a lenient reader may go astray: each must read as Json::Reader reads it.
TEST(TessaroPacketParser, ReadsAsJsonReaderDoes)
{
    const std::string cases[] = {
        R"({"request_id":7,"result":{"x":1.5,"y":-2.25,"z":0,"yaw":0.5}})",
        R"([0,-0,5,-5,2147483647,2147483648,-2147483649,9223372036854775807,-9223372036854775808])",
        R"([18446744073709551615,18446744073709551616,-9223372036854775809,1.5e3,-.5,1.,01,1e400,1e-400])",
        "[\"plain\",\"\\\"\\\\\\/\\b\\f\\n\\r\\t\",\"\\u00e9\\u20ac\\ud83d\\ude00\",\"\\udc00\",\"a\\u0000b\"]",
        R"({"a":1,"a":{"b":2},"":3})",
        "{ /* block */ \"a\" : // line\r\n 1 /**/ , \"b\":[ 1 , /*/ 2 ] }",
        std::string("{\"nul\":\"a\0b\"}", 14),
        R"({"":1,})",
        R"({"a":1 /*c*/ @ "b":2})",
        "- trailing is ignored",
        "[] ] }",
        "true false",
        "",
        "   ",
        std::string("\0[1]", 4),
        R"({"a":1,})",
        R"({"a" /*c*/ :1})",
        R"([1,])",
        R"([/*c*/])",
        R"({"a":tru})",
        R"(["\x"])",
        R"(["\u12"])",
        R"(["\ud800"])",
        R"(["\ud800\n0000"])",
        R"(["unterminated)",
        R"([1e, 1e+, -e5])",
        R"({1:2})",
        "/* unterminated",
        "/*/",
    };
    for (const std::string& text : cases) {
        Json::Value expected;
        const bool expectedParsed = Json::Reader().parse(text.data(), text.data() + text.size(), expected, false);
        Json::Value value;
        ASSERT_EQ(parse(text, value), expectedParsed) << text;
        if (expectedParsed) {
            EXPECT_EQ(value, expected) << text;
        }
    }
}

TEST(TessaroPacketParser, NumbersKeepTheirKinds)
{
    Json::Value value;
    ASSERT_TRUE(parse("[5,-5,3000000000,18446744073709551615,-9223372036854775808,1e2]", value));
    EXPECT_EQ(value[0].type(), Json::intValue);
    EXPECT_EQ(value[1].type(), Json::intValue);
    EXPECT_EQ(value[2].type(), Json::uintValue);
    EXPECT_EQ(value[3].asLargestUInt(), 18446744073709551615u);
    EXPECT_EQ(value[4].asLargestInt(), Json::Value::minLargestInt);
    EXPECT_EQ(value[5].type(), Json::realValue);
    EXPECT_EQ(value[5].asDouble(), 100.0);
}

// Json::Reader throws past its depth; the parser refuses without deep recursion.
TEST(TessaroPacketParser, RefusesNestingPastItsDepth)
{
    Json::Value value;
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parse(nested(kMaxPacketDepth), value));
    EXPECT_FALSE(parse(nested(kMaxPacketDepth + 1), value));
    EXPECT_FALSE(parse(std::string(1000000, '['), value));
    bool threw = false;
    try {
        Json::Value theirs;
        Json::Reader().parse(nested(kMaxPacketDepth + 1), theirs, false);
    } catch (const std::exception&) {
        threw = true;
    }
    EXPECT_TRUE(threw);
}

} // namespace
