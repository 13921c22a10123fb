#include <kova/json/json_converter.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using namespace kova::json;

template <class F>
std::string attempt(F read)
{
    try {
        std::ostringstream out;
        out << std::boolalpha << read();
        return out.str();
    } catch (const JsonConversionError&) {
        return "error";
    }
}

Json::Value array(std::initializer_list<Json::Value> items)
{
    Json::Value result(Json::arrayValue);
    for (const Json::Value& item : items)
        result.append(item);
    return result;
}

TEST(JsonReadingTest, ScalarRulesForEveryKind)
{
    Json::Value object;
    object["a"] = 1;
    const struct Row {
        const char* name;
        Json::Value value;
        const char* asDouble;
        const char* asInt;
        const char* asUnsigned;
        const char* asBool;
        const char* asString;
    } rows[] = {
        {"null", Json::Value(), "0", "0", "0", "false", ""},
        {"true", Json::Value(true), "1", "1", "1", "true", "true"},
        {"false", Json::Value(false), "0", "0", "0", "false", "false"},
        {"negative int", Json::Value(-5), "-5", "-5", "error", "true", "error"},
        {"zero", Json::Value(0), "0", "0", "0", "false", "error"},
        {"large uint", Json::Value(Json::UInt(3000000000u)), "3e+09", "error", "3000000000", "true", "error"},
        {"64-bit int", Json::Value(Json::Int64(1) << 40), "1.09951e+12", "error", "error", "true", "error"},
        {"int max", Json::Value(2147483647), "2.14748e+09", "2147483647", "2147483647", "true", "error"},
        {"real", Json::Value(2.7), "2.7", "2", "2", "true", "error"},
        {"negative real", Json::Value(-2.7), "-2.7", "-2", "error", "true", "error"},
        {"negative fraction", Json::Value(-0.5), "-0.5", "0", "error", "true", "error"},
        {"real just past int", Json::Value(2147483647.5), "2.14748e+09", "error", "2147483647", "true", "error"},
        {"real just past uint", Json::Value(4294967295.5), "4.29497e+09", "error", "error", "true", "error"},
        {"real beyond int", Json::Value(2147483648.0), "2.14748e+09", "error", "2147483648", "true", "error"},
        {"huge real", Json::Value(1e300), "1e+300", "error", "error", "true", "error"},
        {"text", Json::Value("1"), "error", "error", "error", "true", "1"},
        {"empty text", Json::Value(""), "error", "error", "error", "false", ""},
        {"array", array({1}), "error", "error", "error", "true", "error"},
        {"empty array", Json::Value(Json::arrayValue), "error", "error", "error", "false", "error"},
        {"object", object, "error", "error", "error", "true", "error"},
        {"empty object", Json::Value(Json::objectValue), "error", "error", "error", "false", "error"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.asDouble, attempt([&] { return readDouble(r.value); })) << r.name;
        EXPECT_EQ(r.asInt, attempt([&] { return readInt(r.value); })) << r.name;
        EXPECT_EQ(r.asUnsigned, attempt([&] { return readUnsigned(r.value); })) << r.name;
        EXPECT_EQ(r.asBool, attempt([&] { return readBool(r.value); })) << r.name;
        EXPECT_EQ(r.asString, attempt([&] { return readString(r.value); })) << r.name;
    }
}

TEST(JsonReadingTest, FloatRoundsAndOverflowsToInfinity)
{
    EXPECT_EQ(0.1f, readFloat(Json::Value(0.1)));
    EXPECT_EQ(std::numeric_limits<float>::infinity(), readFloat(Json::Value(1e300)));
    EXPECT_EQ(-std::numeric_limits<float>::infinity(), readFloat(Json::Value(-1e300)));
    EXPECT_THROW(readFloat(Json::Value("0.1")), JsonConversionError);
    // A float is written as the double of equal value, not decimally rounded.
    EXPECT_EQ(0.100000001490116119384765625, toJson(0.1f).asDouble());
    EXPECT_EQ(Json::realValue, toJson(0.1f).type());
}

TEST(JsonReadingTest, MemberLookup)
{
    Json::Value object;
    object["x"] = 1;
    EXPECT_EQ(Json::Value(1), member(object, "x"));
    EXPECT_TRUE(member(object, "y").isNull());
    EXPECT_TRUE(member(Json::Value(), "x").isNull());
    EXPECT_TRUE(hasMember(object, "x"));
    EXPECT_FALSE(hasMember(Json::Value(), "x"));
    for (const Json::Value& bad : {Json::Value(1), Json::Value("s"), array({1}), Json::Value(true)}) {
        EXPECT_THROW(member(bad, "x"), JsonTypeError) << bad.toStyledString();
        EXPECT_THROW(hasMember(bad, "x"), JsonTypeError);
    }
    EXPECT_EQ(1, readMember<int>(object, "x"));
    EXPECT_EQ(0, readMember<int>(object, "absent"));
}

TEST(JsonReadingTest, ListRule)
{
    Json::Value object;
    object["a"] = 1;
    EXPECT_EQ((std::vector<int>{1, 2}), fromJson<std::vector<int>>(array({1, 2})));
    for (const Json::Value& empty : {Json::Value(), Json::Value(5), Json::Value("ab"), Json::Value(true),
                                     Json::Value(Json::objectValue)})
        EXPECT_TRUE(fromJson<std::vector<int>>(empty).empty());
    EXPECT_THROW(fromJson<std::vector<int>>(object), JsonTypeError);
    EXPECT_THROW(fromJson<std::vector<int>>(array({1, "x"})), JsonConversionError);

    EXPECT_EQ(Json::Value(Json::arrayValue), toJson(std::vector<int>()));
    EXPECT_EQ(array({"a", "b"}), toJson(std::vector<std::string>{"a", "b"}));
}

TEST(JsonReadingTest, TimeStampsTravelAsLow32Bits)
{
    const std::int64_t big = (std::int64_t(1) << 32) + 5;
    EXPECT_EQ(Json::Value(Json::UInt(5)), toJson(big));
    EXPECT_EQ(Json::uintValue, toJson(big).type());
    EXPECT_EQ(5, fromJson<std::int64_t>(toJson(big)));
    EXPECT_EQ(Json::Value(Json::UInt(4294967295u)), toJson(std::int64_t(-1)));
    // A wider incoming value is read whole, not rejected.
    EXPECT_EQ(big, fromJson<std::int64_t>(Json::Value(Json::Int64(big))));
    EXPECT_EQ(0, fromJson<std::int64_t>(Json::Value()));
    EXPECT_EQ(10000000000, fromJson<std::int64_t>(Json::Value(1e10 + 0.5)));
    EXPECT_THROW(fromJson<std::int64_t>(Json::Value(-1)), JsonConversionError);
    EXPECT_THROW(fromJson<std::int64_t>(Json::Value(-0.5)), JsonConversionError);
    EXPECT_THROW(fromJson<std::int64_t>(Json::Value(9223372036854775808.0)), JsonConversionError);
    EXPECT_THROW(fromJson<std::int64_t>(Json::Value("5")), JsonConversionError);
}

TEST(JsonReadingTest, StringMap)
{
    typedef std::map<std::string, std::string> StringMap;
    EXPECT_TRUE(toJson(StringMap()).isNull());
    const StringMap map{{"ip", "10.0.0.2"}, {"mode", "true"}};
    EXPECT_EQ(map, fromJson<StringMap>(toJson(map)));
    EXPECT_TRUE(fromJson<StringMap>(Json::Value()).empty());

    Json::Value withBool;
    withBool["b"] = true;
    EXPECT_EQ((StringMap{{"b", "true"}}), fromJson<StringMap>(withBool));
    Json::Value withNumber;
    withNumber["n"] = 1;
    EXPECT_THROW(fromJson<StringMap>(withNumber), JsonConversionError);
    EXPECT_THROW(fromJson<StringMap>(array({"a"})), JsonTypeError);
}

TEST(JsonReadingTest, ScalarWritersUseTheirKinds)
{
    EXPECT_EQ(Json::uintValue, toJson(std::uint32_t(7)).type());
    EXPECT_EQ(Json::intValue, toJson(7).type());
    EXPECT_EQ(Json::booleanValue, toJson(true).type());
    EXPECT_TRUE(toJson(NoArguments()).isNull());
}

} // namespace
