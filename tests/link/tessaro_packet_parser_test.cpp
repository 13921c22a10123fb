/*
 * Holds parsePacket to the behaviour of Json::Reader by giving both the same text and comparing
 * whether they accept it and, if so, the value read. Two tables of texts cover odd syntax and
 * escaped strings. Two further tests fix the kinds that numbers get and the nesting limit, where
 * Json::Reader throws and parsePacket returns false.
 */
#include <kova/robot_platforms/detail/tessaro_packet_parser.h>

#include <gtest/gtest.h>

#include <json/reader.h>

#include <cmath>
#include <exception>
#include <string>

namespace {

using kova::robot_platforms::detail::kMaxPacketDepth;
using kova::robot_platforms::detail::parsePacket;

// The range comes from data() and size(), so bytes after an embedded NUL still reach the parser;
// some cases below depend on that.
bool parse(const std::string& text, Json::Value& value)
{
    return parsePacket(text.data(), text.data() + text.size(), value);
}

// A times of zero or less gives an empty string.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Texts on which a lenient reader may go astray: each must read as Json::Reader reads it.
TEST(TessaroPacketParser, ReadsAsJsonReaderDoes)
{
    // Texts that contain a NUL give their length explicitly, because a string built from the
    // literal alone would end at the NUL: "\0[1]" with length 4 keeps all four bytes instead of
    // none.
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
        // The final false tells the reader not to collect comments into the value.
        const bool expectedParsed = Json::Reader().parse(text.data(), text.data() + text.size(), expected, false);
        Json::Value value;
        ASSERT_EQ(parse(text, value), expectedParsed) << text;
        // For a refused text just the refusal is compared; whatever was left in value is not
        // looked at.
        if (expectedParsed) {
            EXPECT_EQ(value, expected) << text;
        }
    }
}

// Strings whose closing quote the reader finds once and keeps across escapes: each reads as
// Json::Reader reads it, or is refused as it refuses it.
TEST(TessaroPacketParser, ReadsEscapedStringsAsJsonReaderDoes)
{
    // The length is odd on purpose. All 4001 backslashes leave one unpaired, which escapes the
    // quote after them; substr(1) leaves 4000, which pair into 2000 escaped backslashes, so a
    // later quote closes the string.
    const std::string backslashes(4001, '\\');
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"escape right before the closing quote", R"(["abc\n"])"},
        {"escaped backslash before the closing quote", R"(["abc\\"])"},
        {"escaped backslash then an escaped quote", R"(["\\\"x"])"},
        {"escaped quote", R"(["a\"b"])"},
        {"escaped quote right before the closing quote", R"(["a\""])"},
        {"escaped quotes only", R"(["\"\"\""])"},
        {"an escaped quote in the first of two strings", R"(["a\"b","c\n"])"},
        {"many escapes", "[\"" + repeated("\\n\\t\\/\\u00e9x", 5000) + "\"]"},
        {"many escapes, then an escaped quote far ahead",
         "[\"" + repeated("\\n", 5000) + "\\\"" + repeated("\\t", 5000) + "\"]"},
        {"a quote far ahead after a run of escaped backslashes",
         "[\"" + backslashes.substr(1) + std::string(3000, 'x') + "\"]"},
        {"an odd run of backslashes escapes the quote", "[\"" + backslashes + "\"x\"]"},
        {"an odd run of backslashes escapes the last quote", "[\"" + backslashes + "\"]"},
        {"cut after escapes", "[\"" + repeated("\\n", 5000)},
        {"cut after an escaped quote", R"(["a\"b)"},
        {"cut inside an escape", R"(["a\n\)"},
        {"cut inside a \\u escape", R"(["a\u00)"},
        {"escaped strings as names", R"({"a\"b":1,"\\":{"\n":"\""}})"},
    };
    for (const auto& c : cases) {
        Json::Value expected;
        const bool expectedParsed =
            Json::Reader().parse(c.text.data(), c.text.data() + c.text.size(), expected, false);
        Json::Value value;
        const bool parsed = parse(c.text, value);
        // A mismatch does not stop the loop here, so the remaining cases still run; that is why
        // the values are compared only when both sides accepted.
        EXPECT_EQ(parsed, expectedParsed) << c.name;
        if (parsed && expectedParsed) {
            EXPECT_EQ(value, expected) << c.name;
        }
    }
}

TEST(TessaroPacketParser, NumbersKeepTheirKinds)
{
    Json::Value value;
    // 3000000000 is above 2147483647 and so reads as unsigned, while 1e2 is real because of its
    // exponent, although 100 is whole.
    ASSERT_TRUE(parse("[5,-5,3000000000,18446744073709551615,-9223372036854775808,1e2,-0.0]", value));
    EXPECT_EQ(value[0].type(), Json::intValue);
    EXPECT_EQ(value[1].type(), Json::intValue);
    EXPECT_EQ(value[2].type(), Json::uintValue);
    EXPECT_EQ(value[3].asLargestUInt(), 18446744073709551615u);
    EXPECT_EQ(value[4].asLargestInt(), Json::Value::minLargestInt);
    EXPECT_EQ(value[5].type(), Json::realValue);
    EXPECT_EQ(value[5].asDouble(), 100.0);
    EXPECT_EQ(value[6].type(), Json::realValue);
    // -0.0 equals 0.0 in a comparison, so the sign bit is what shows that the minus was kept.
    EXPECT_TRUE(std::signbit(value[6].asDouble()));
}

// Json::Reader throws past its depth; the parser refuses, its recursion bounded by that depth.
TEST(TessaroPacketParser, RefusesNestingPastItsDepth)
{
    Json::Value value;
    // A depth of 3 gives "[[[]]]", which is balanced, so depth is the one reason to refuse it.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parse(nested(kMaxPacketDepth), value));
    EXPECT_FALSE(parse(nested(kMaxPacketDepth + 1), value));
    // With a million brackets, one call per bracket could exhaust the stack; the test needs the
    // call to return at all.
    EXPECT_FALSE(parse(std::string(1000000, '['), value));
    bool threw = false;
    // Ties kMaxPacketDepth to the library: if Json::Reader accepted one level more than that,
    // nothing would be thrown and the last check would fail.
    try {
        Json::Value theirs;
        Json::Reader().parse(nested(kMaxPacketDepth + 1), theirs, false);
    } catch (const std::exception&) {
        threw = true;
    }
    EXPECT_TRUE(threw);
}

} // namespace
