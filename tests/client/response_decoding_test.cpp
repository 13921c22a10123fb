/*
 * Checks how a JSON result and an error code become a single handler call with a typed value.
 * Results written as JSON text go through parse and decode, which keep what the handler saw in an
 * Outcome, and checkTable runs a list of such texts for one type. Tests that watch ownership or a
 * throwing handler call decodeResult directly, since decode hides both the argument and the
 * handler. The tests rely on the handler running before decodeResult returns, and expect a failure
 * to come with a default value, not a partial one.
 */
#include <kova/robot_platforms/detail/tessaro_response_decoding.h>

#include <kova/core/line.h>
#include <kova/robot_platforms/tessaro/tessaro_error_category.h>

#include <gtest/gtest.h>
#include <json/reader.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace tessaro = kova::robot_platforms::tessaro;
using kova::robot_platforms::detail::decodeResult;
using boost::system::error_code;

// Throws on malformed text, so that a typing slip in a test is not mistaken for a null result.
Json::Value parse(const std::string& text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        throw std::invalid_argument("bad test JSON: " + text);
    return value;
}

template <class T>
struct Outcome
{
    int calls = 0;
    error_code code;
    T value = T();
};

// The handler writes to a local through a reference, which works only because decodeResult calls
// it before returning. If it were not called, calls would stay 0 and checkTable would report it.
template <class T>
Outcome<T> decode(const std::string& resultText, const error_code& code = error_code())
{
    Outcome<T> outcome;
    decodeResult<T>(
        [&outcome](const error_code& c, T v) {
            ++outcome.calls;
            outcome.code = c;
            outcome.value = v;
        },
        code, parse(resultText));
    return outcome;
}

template <class T>
struct Case
{
    const char* result;
    bool fails;   // code 22 of the generic category with T()
    // Compared only when fails is false; a failing row is held against T() whatever stands here.
    T expected;
};

template <class T>
void checkTable(const std::vector<Case<T>>& cases)
{
    for (const Case<T>& c : cases) {
        const Outcome<T> o = decode<T>(c.result);
        EXPECT_EQ(1, o.calls) << c.result;
        if (c.fails) {
            EXPECT_EQ(error_code(22, boost::system::generic_category()), o.code) << c.result;
            EXPECT_EQ(T(), o.value) << c.result;
        } else {
            EXPECT_EQ(0, o.code.value()) << c.result;
            EXPECT_EQ(c.expected, o.value) << c.result;
        }
    }
}

TEST(ResponseDecodingTest, BoolReadsCode)
{
    // The member is read as an integer and then tested against zero: 0.5 truncates to 0 and gives
    // false, -3 gives true, and a missing member counts as 0. 4294967296 is 2^32, whose low 32
    // bits are all zero, so the row demands a failure where a wrapped value would read as false. A
    // numeric string is not converted.
    checkTable<bool>({
        {R"({"code":1,"codestr":"done"})", false, true},
        {R"({"code":0,"codestr":"done"})", false, false},
        {R"({"codestr":"done"})", false, false},
        {R"({"code":true})", false, true},
        {R"({"code":0.5})", false, false},
        {R"({"code":-3})", false, true},
        {R"({"code":"1"})", true, false},
        {R"({"code":4294967296})", true, false},
        {R"([1])", true, false},
        {R"(7)", true, false},
    });
}

TEST(ResponseDecodingTest, Scalars)
{
    // Fractions are cut off, not rounded: 5.9 gives 5. 3000000000 is above the largest 32-bit int,
    // 2147483647, and has to fail instead of wrapping to a negative number.
    checkTable<int>({{"5", false, 5}, {"5.9", false, 5}, {R"("5")", true, 0}, {"3000000000", true, 0}});
    checkTable<unsigned int>({{"4294967295", false, 4294967295u}, {"-1", true, 0}});
    checkTable<float>({{"2", false, 2.0f}, {R"("2")", true, 0.0f}});
    // A boolean is accepted as text, but a number is refused.
    checkTable<std::string>({{R"("abc")", false, "abc"}, {"true", false, "true"}, {"7", true, ""}});
    checkTable<kova::core::ActionStatus>({
        {R"({"code":2})", false, kova::core::ActionStatusFinished},
        {"{}", false, kova::core::ActionStatusWaitingForStart},
        {R"({"code":"running"})", true, kova::core::ActionStatusWaitingForStart},
    });
}

TEST(ResponseDecodingTest, Records)
{
    typedef std::map<int, kova::features::impact_sensor::ImpactSensorValue> SensorValues;
    // The member name "3" becomes the integer key 3. The name "x" is no number, so that entry is
    // skipped without failing the entries around it.
    const Outcome<SensorValues> values = decode<SensorValues>(R"({"3":{"time":9,"value":0.5},"x":{}})");
    EXPECT_EQ(0, values.code.value());
    ASSERT_EQ(1u, values.value.size());
    EXPECT_EQ(9u, values.value.at(3).time);
    EXPECT_EQ(0.5f, values.value.at(3).value);
    // Null holds no values; a result of another kind is a malformed reply, not "no sensors".
    const Outcome<SensorValues> none = decode<SensorValues>("null");
    EXPECT_EQ(0, none.code.value());
    EXPECT_TRUE(none.value.empty());
    for (const char* notAnObject : {"[]", R"([{"time":1}])", R"("x")", "1", "true"}) {
        const Outcome<SensorValues> o = decode<SensorValues>(notAnObject);
        EXPECT_EQ(1, o.calls) << notAnObject;
        EXPECT_EQ(error_code(22, boost::system::generic_category()), o.code) << notAnObject;
        EXPECT_TRUE(o.value.empty()) << notAnObject;
    }

    // A lines block whose length is not a whole number of 20-byte line records.
    for (std::size_t size : {40u, 41u}) {
        Json::Value block;
        block["lines"] = kova::json::toJson(std::vector<std::uint8_t>(size, 0));
        Outcome<std::vector<kova::core::Line>> lines;
        decodeResult<std::vector<kova::core::Line>>(
            [&lines](const error_code& c, std::vector<kova::core::Line> v) {
                ++lines.calls;
                lines.code = c;
                lines.value = v;
            },
            error_code(), std::move(block));
        EXPECT_EQ(1, lines.calls);
        EXPECT_EQ(size == 41 ? 22 : 0, lines.code.value()) << size;
        EXPECT_EQ(size == 41 ? 0u : 2u, lines.value.size()) << size;
    }

    // A record that fails after some members were read: a fresh default, not the partial one.
    typedef kova::features::system_resource::PowerStatus PowerStatus;
    const Outcome<PowerStatus> power = decode<PowerStatus>(R"({"isCharging":true,"batteryPercentage":"x"})");
    EXPECT_EQ(22, power.code.value());
    EXPECT_FALSE(power.value.isCharging);
    EXPECT_EQ(0, power.value.batteryPercentage);
}

TEST(ResponseDecodingTest, JsonValuePassesUnchanged)
{
    for (const char* text : {R"("s")", "12", "[1,2]", R"({"a":{"b":null}})", "null"})
        EXPECT_EQ(parse(text), decode<Json::Value>(text).value) << text;
}

// Whether the result given to the decoder was released by the time the handler ran.
template <class T>
bool releasedBeforeHandler(const std::string& resultText)
{
    // Kept as a named variable so that the handler can still look at it after the move. The text
    // must not be "null", or the check would hold without any release.
    Json::Value result = parse(resultText);
    bool released = false;
    // The test of the code keeps a failed decode from counting as a release.
    decodeResult<T>([&](const error_code& c, T) { released = !c && result.isNull(); }, error_code(),
                    std::move(result));
    return released;
}

// The decoder takes the result over: a JSON value reaches the handler in the buffers the
// parser made, and no result is still held beside the value the handler gets.
TEST(ResponseDecodingTest, ResultIsTakenOverNotCopied)
{
    Json::Value text = parse(R"("the reply's text")");
    const char* parsed = nullptr;
    const char* parsedEnd = nullptr;
    // getString hands out pointers into the value's own buffer, so finding the same address in the
    // handler proves that the characters were moved and not copied.
    ASSERT_TRUE(text.getString(&parsed, &parsedEnd));
    const char* seen = nullptr;
    decodeResult<Json::Value>(
        [&seen](const error_code&, Json::Value v) {
            const char* end = nullptr;
            v.getString(&seen, &end);
        },
        error_code(), std::move(text));
    // The value that owned the buffer may be gone by now. As void pointers the two are compared
    // and printed as addresses; a failing check on char pointers would print the text behind them.
    EXPECT_EQ(static_cast<const void*>(parsed), static_cast<const void*>(seen));

    Json::Value object = parse(R"({"a":[1,2]})");
    // Moving an object hands over its member storage, so the address of "a" stays the same; a deep
    // copy would put the member elsewhere.
    const Json::Value* member = &object["a"];
    const Json::Value* seenMember = nullptr;
    decodeResult<Json::Value>([&seenMember](const error_code&, Json::Value v) { seenMember = &v["a"]; },
                              error_code(), std::move(object));
    EXPECT_EQ(member, seenMember);

    EXPECT_TRUE(releasedBeforeHandler<Json::Value>(R"("abc")"));
    EXPECT_TRUE(releasedBeforeHandler<std::string>(R"("abc")"));
    EXPECT_TRUE(releasedBeforeHandler<bool>(R"({"code":1})"));
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // argument.
    EXPECT_TRUE((releasedBeforeHandler<std::map<int, kova::features::impact_sensor::ImpactSensorValue>>(
        R"({"3":{"time":9,"value":0.5}})")));
    EXPECT_TRUE(releasedBeforeHandler<kova::features::system_resource::PowerStatus>(
        R"({"isCharging":true,"batteryPercentage":5})"));
}

TEST(ResponseDecodingTest, ErrorWinsOverACompleteResult)
{
    const error_code lost = tessaro::connection_lost;
    // The result is valid on its own, so the 0 can only come from the error taking precedence over
    // the 5.
    const Outcome<int> o = decode<int>("5", lost);
    EXPECT_EQ(1, o.calls);
    EXPECT_EQ(lost, o.code);
    EXPECT_EQ(0, o.value);
    EXPECT_FALSE(decode<bool>(R"({"code":1})", lost).value);
}

TEST(ResponseDecodingTest, NoResultPassesTheCodeAlone)
{
    for (const error_code& code : {error_code(), error_code(tessaro::path_find_fail)}) {
        int calls = 0;
        // Starts as a code that neither round passes in, so the round with the success code cannot
        // succeed on an untouched default.
        error_code seen(99, boost::system::generic_category());
        // This result could not be decoded as a bool, yet it adds no error of its own: without a
        // value to produce, the handler gets the given code.
        decodeResult([&](const error_code& c) { ++calls; seen = c; }, code, parse(R"({"code":"x"})"));
        EXPECT_EQ(1, calls);
        EXPECT_EQ(code, seen);
    }
}

TEST(ResponseDecodingTest, ThrowingHandlerIsCalledOnce)
{
    int calls = 0;
    // The handler's exception must reach the caller. If it were treated as a decoding failure, the
    // handler would run a second time with an error code and calls would be 2.
    EXPECT_THROW(decodeResult<int>([&](const error_code&, int) { ++calls; throw std::runtime_error("h"); },
                                   error_code(), parse("5")),
                 std::runtime_error);
    EXPECT_EQ(1, calls);
}

} // namespace
