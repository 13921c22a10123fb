/*
 * Pins the number side of the string helpers: the output of toString, and the success flag of
 * fromString together with the value it leaves behind. Tables that check the value preset the
 * output to a number no row expects on success, so an untouched output can be told from a written
 * one. What a failed parse leaves depends on the type: 32-bit integers keep the old value, while
 * wider integers and floating types receive what was read.
 */
#include <kova/system/util/string_utils.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

using namespace kova::system::util;

TEST(StringUtilsNumbersTest, ToStringFormats)
{
    EXPECT_EQ("-42", toString(-42));
    EXPECT_EQ("-9223372036854775808", toString(std::numeric_limits<long long>::min()));
    EXPECT_EQ("9223372036854775807", toString(std::numeric_limits<long>::max()));
    EXPECT_EQ("4294967295", toString(4294967295u));
    EXPECT_EQ("18446744073709551615", toString(std::numeric_limits<unsigned long>::max()));
    EXPECT_EQ("18446744073709551615", toString(std::numeric_limits<unsigned long long>::max()));
    EXPECT_EQ("1.500000", toString(1.5f));
    EXPECT_EQ("-0.000001", toString(-0.000001));
    EXPECT_EQ("0.000000", toString(1e-9));
}

TEST(StringUtilsNumbersTest, ToStringOfHugeDoubleIsComplete)
{
    // "%f" of these needs more than a 64-byte buffer.
    for (double value : {1e60, -1e100, DBL_MAX}) {
        // DBL_MAX has 309 digits before the point, and %f adds the point and six decimals: 316
        // characters, which fit in 400. The shortest value, 1e60, has 61 + 7 = 68, still over 63.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%f", value);
        EXPECT_EQ(expected, toString(value));
        EXPECT_GT(toString(value).size(), 63u);
    }
}

TEST(StringUtilsNumbersTest, ParseInt32)
{
    struct Case { const char* text; int base; bool ok; int value; };
    // Empty text is a success with 0, and white space is accepted before the number but not after
    // it. Base 0 goes by the prefix: 0x1f is 31 and 017 is 1 * 8 + 7 = 15. Bases 1 and 37 lie
    // outside 2 to 36 and fail. 4294967297 is 2^32 + 1 and would come out as 1 if it were cut.
    const Case cases[] = {
        {"", 10, true, 0},
        {" 12", 10, true, 12},
        {"+7", 10, true, 7},
        {"-2147483648", 10, true, -2147483647 - 1},
        {"2147483647", 10, true, 2147483647},
        {"12 ", 10, false, 99},
        {"1x", 10, false, 99},
        {"-", 10, false, 99},
        {" ", 10, false, 99},
        {"2147483648", 10, false, 99},        // out of range: never clamped
        {"-2147483649", 10, false, 99},
        {"4294967297", 10, false, 99},        // never cut to its low 32 bits
        {"99999999999999999999", 10, false, 99},
        {"0x1f", 0, true, 31},
        {"017", 0, true, 15},
        {"ff", 16, true, 255},
        {"z", 36, true, 35},
        {"5", 1, false, 99},
        {"5", 37, false, 99},
    };
    for (const Case& c : cases) {
        int value = 99;
        EXPECT_EQ(c.ok, fromString(c.text, value, c.base)) << '"' << c.text << '"';
        EXPECT_EQ(c.value, value) << '"' << c.text << '"';
    }
}

TEST(StringUtilsNumbersTest, ParseEmbeddedNulFails)
{
    int value = 99;
    // The length 4 keeps the embedded NUL and the 3 behind it. The literal is in two pieces
    // because \03 would be read as one octal escape.
    EXPECT_FALSE(fromString(std::string("12\0" "3", 4), value));
    EXPECT_EQ(99, value);
}

TEST(StringUtilsNumbersTest, ParseUnsigned32)
{
    struct Case { const char* text; bool ok; unsigned value; };
    const Case cases[] = {
        {"4294967295", true, 4294967295u},
        {"-0", true, 0},
        {"-1", false, 7},                     // never wrapped to 4294967295
        {"4294967296", false, 7},
        {"18446744073709551615", false, 7},
    };
    for (const Case& c : cases) {
        unsigned value = 7;
        EXPECT_EQ(c.ok, fromString(c.text, value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
    }
}

TEST(StringUtilsNumbersTest, Parse64BitRangeAndSign)
{
    struct Case { const char* text; bool ok; };
    const Case signedCases[] = {
        {"9223372036854775807", true},
        {"-9223372036854775808", true},
        {"9223372036854775808", false},
        {"-9223372036854775809", false},
    };
    for (const Case& c : signedCases) {
        long long a = 0;
        long b = 0;
        EXPECT_EQ(c.ok, fromString(c.text, a)) << c.text;
        EXPECT_EQ(c.ok, fromString(c.text, b)) << c.text;
    }
    // strtoull accepts a minus sign and negates modulo 2^64, so the last row would come out as 1
    // with no range error. The sign needs a check of its own, also behind leading space. Minus
    // zero is still zero and passes.
    const Case unsignedCases[] = {
        {"18446744073709551615", true},
        {" -0", true},
        {"18446744073709551616", false},
        {"-1", false},
        {" -18446744073709551615", false},
    };
    for (const Case& c : unsignedCases) {
        unsigned long long a = 0;
        unsigned long b = 0;
        EXPECT_EQ(c.ok, fromString(c.text, a)) << c.text;
        EXPECT_EQ(c.ok, fromString(c.text, b)) << c.text;
    }
}

TEST(StringUtilsNumbersTest, WideTypesWriteTheValueAlsoOnFailure)
{
    // The parsed prefix is stored although the call fails: "12 " leaves 12. A caller has to go by
    // the return value, not by a changed output.
    long long i64 = 0;
    EXPECT_FALSE(fromString("12 ", i64));
    EXPECT_EQ(12, i64);
    unsigned long long u64 = 0;
    EXPECT_FALSE(fromString("13x", u64));
    EXPECT_EQ(13u, u64);
    double d = 0;
    EXPECT_FALSE(fromString("12 ", d));
    EXPECT_EQ(12.0, d);
    float f = 0;
    EXPECT_FALSE(fromString("2.5;", f));
    EXPECT_EQ(2.5f, f);
}

TEST(StringUtilsNumbersTest, ParseDoubleAndFloat)
{
    struct Case { const char* text; bool ok; double value; };
    const Case doubles[] = {
        {"", true, 0},
        {" -1.25", true, -1.25},
        {"1e3", true, 1000},
        {"1e-400", true, 0},                  // underflow keeps the nearest value
        {"1e400", false, HUGE_VAL},
        {"-1e400", false, -HUGE_VAL},
        {"1.5.", false, 1.5},
    };
    for (const Case& c : doubles) {
        double value = -7;
        EXPECT_EQ(c.ok, fromString(c.text, value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
    }
    const float inf = std::numeric_limits<float>::infinity();
    struct FloatCase { const char* text; bool ok; float value; };
    // As a double, 3.4028235e38 is a little above FLT_MAX, so comparing the double with FLT_MAX
    // would refuse it; the limit applies after rounding to float.
    const FloatCase floats[] = {
        {"0.1", true, 0.1f},
        {"3.4028235e38", true, FLT_MAX},      // rounds to the largest float
        {"-3.4028235e38", true, -FLT_MAX},
        {"1e39", false, inf},                 // beyond float, although a valid double
        {"-1e39", false, -inf},
        {"1e400", false, inf},
    };
    for (const FloatCase& c : floats) {
        float value = -7;
        EXPECT_EQ(c.ok, fromString(c.text, value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
    }
}

} // namespace
