#include <kova/robot_platforms/detail/rest/json_body.h>

#include "support/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace rest = kova::robot_platforms::detail::rest;
using kova_test::parseJson;

std::string bodyText(const Json::Value& value)
{
    const std::vector<std::uint8_t> bytes = rest::writeBody(value);
    return std::string(bytes.begin(), bytes.end());
}

Json::Value objectsInOneArray(int count)
{
    Json::Value array(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        Json::Value element;
        element["i"] = i;
        array.append(element);
    }
    return array;
}

TEST(JsonBody, EmptyValuesSendNoBodyAndEveryOtherValueItsCompactText)
{
    Json::Value commented(5);
    commented.setComment(std::string("// a comment"), Json::commentBefore);
    const struct
    {
        Json::Value value;
        std::string body;
    } cases[] = {
        {Json::Value(), ""},
        {Json::Value(Json::arrayValue), ""},
        {Json::Value(Json::objectValue), ""},
        {Json::Value(false), "false\n"},
        {Json::Value(0), "0\n"},
        {Json::Value(""), "\"\"\n"},
        {Json::Value(7u), "7\n"},
        {Json::Value(static_cast<double>(0.1f)), "0.10000000149011612\n"},
        {Json::Value(3.0), "3.0\n"},
        {Json::Value(1e21), "1e+21\n"},
        {Json::Value("h\xc3\xa9\x01\"\\/\t"), "\"h\\u00e9\\u0001\\\"\\\\/\\t\"\n"},
        {parseJson(R"({"b":1,"a":[1,{}],"c":{"q":null},"":false})"),
         "{\"\":false,\"a\":[1,{}],\"b\":1,\"c\":{\"q\":null}}\n"},
        {commented, "5\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.body, bodyText(c.value)) << kova_test::compactJson(c.value);
}

TEST(JsonBody, LongArraysOfObjectsStayOnOneLine)
{
    const std::string body = bodyText(objectsInOneArray(40));
    EXPECT_EQ("[{\"i\":0},{\"i\":1},", body.substr(0, 17));
    EXPECT_EQ(body.size() - 1, body.find('\n'));
}

TEST(JsonBody, ReadsOneValueFromTheStartAsTheClassicReaderDoes)
{
    const struct
    {
        std::string text;
        const char* value;  // compact text of the value read; null: not JSON
    } cases[] = {
        {"", nullptr},
        {" \n", nullptr},
        {"1", "1"},
        {"1 2", "1"},
        {"[1] x", "[1]"},
        {"{\"a\":1}garbage", "{\"a\":1}"},
        {"// c\n1", "1"},
        {"/* c */ [1] // tail", "[1]"},
        {"1 /*", "1"},
        {"/*", nullptr},
        {"\"yes\"", "\"yes\""},
        {"true", "true"},
        {"tru", nullptr},
        {"-", "0"},
        {"01", "1"},
        {".5", nullptr},
        {"1e400", nullptr},
        {"[1,]", nullptr},
        {"{\"a\":1,}", nullptr},
        {"[1,,2]", nullptr},
        {"'a'", nullptr},
        {"NaN", nullptr},
        {"{1:2}", nullptr},
        {"\xEF\xBB\xBF" "1", nullptr},
        {"{\"a\":1,\"a\":2}", "{\"a\":2}"},
        {"[", nullptr},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes(c.text.begin(), c.text.end());
        Json::Value value;
        const bool read = rest::parseBody(bytes.data(), bytes.size(), value);
        const std::string& label = c.text;
        ASSERT_EQ(c.value != nullptr, read) << label;
        EXPECT_EQ(c.value ? parseJson(c.value) : Json::Value(), value) << label;
    }
}

TEST(JsonBody, NestingBeyondAThousandLevelsIsNotJson)
{
    const auto nested = [](int depth) {
        const std::string text = std::string(depth, '[') + std::string(depth, ']');
        Json::Value value;
        return rest::parseBody(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), value);
    };
    EXPECT_TRUE(nested(1000));
    EXPECT_FALSE(nested(1001));
    EXPECT_FALSE(nested(100000));
}

} // namespace
