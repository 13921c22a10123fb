/*
 * Runs tables of inputs and expected results through the helpers that trim, search, replace,
 * split, join, convert hex and map case. The tests share no state and may run in any order. Many
 * rows cover edges where the helpers differ from each other, such as an empty pattern, an empty
 * part or a byte outside ASCII.
 */
#include <kova/system/util/string_utils.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace kova::system::util;
using Parts = std::vector<std::string>;

const std::size_t npos = std::string::npos;

TEST(StringUtilsTest, TrimAndBlank)
{
    struct Case { std::string text, left, right, both; bool blank; };
    // White space is the six characters of the second row: a NUL or a 0xA0 byte stops the
    // trimming. Text with a NUL needs the explicit length, as a bare literal would end there.
    const Case cases[] = {
        {"", "", "", "", true},
        {" \t\n\v\f\r", "", "", "", true},
        {"  a b  ", "a b  ", "  a b", "a b", false},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", false},  // high bytes are not white
        {std::string("\0a", 2), std::string("\0a", 2), std::string("\0a", 2),
         std::string("\0a", 2), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left, trimLeft(c.text));
        EXPECT_EQ(c.right, trimRight(c.text));
        EXPECT_EQ(c.both, trim(c.text));
        EXPECT_EQ(c.blank, isBlank(c.text));
    }
}

TEST(StringUtilsTest, PrefixSuffixAndContains)
{
    EXPECT_TRUE(startsWith("kova.system", "kova."));
    EXPECT_TRUE(startsWith("kova", ""));
    EXPECT_FALSE(startsWith("kov", "kova"));
    EXPECT_TRUE(endsWith("a.log", ".log"));
    EXPECT_FALSE(endsWith("g", "log"));
    EXPECT_TRUE(endsWith("", ""));
    // The character forms have to allow for empty text, which has no first or last character to
    // compare.
    EXPECT_FALSE(startsWith("", 'a'));
    EXPECT_FALSE(endsWith("", 'a'));
    EXPECT_TRUE(startsWith("ab", 'a'));
    EXPECT_TRUE(endsWith("ab", 'b'));
    EXPECT_TRUE(contains("aaab", "aab"));
    EXPECT_TRUE(contains("x", ""));
    EXPECT_FALSE(contains("ab", "abc"));
    EXPECT_TRUE(contains("ab", 'b'));
    EXPECT_FALSE(contains("ab", 'c'));
}

TEST(StringUtilsTest, Find)
{
    struct Case { std::string text, pattern; std::size_t start, expected; };
    // An empty pattern is not found here, although contains reports it as present and
    // std::string::find would give 0. A start past the end gives npos as well.
    const Case cases[] = {
        {"aaab", "aab", 0, 1},
        {"abab", "ab", 1, 2},
        {"abc", "", 0, npos},
        {"ab", "abc", 0, npos},
        {"abc", "c", 0, 2},
        {"abc", "c", 3, npos},
        {"abc", "bc", 9, npos},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, find(c.text, c.pattern, c.start)) << c.text << '/' << c.pattern;
    EXPECT_EQ(3u, find("a,b,c", ',', 2));
}

TEST(StringUtilsTest, Replace)
{
    struct Case { std::string text, pattern, with, expected; };
    // Matches are taken from the left and do not overlap, so replacing "aa" by "b" in "aaa" gives
    // "ba". An empty pattern changes nothing.
    const Case cases[] = {
        {"aaab", "aab", "X", "aX"},
        {"abcab", "ab", "", "c"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "X", "abc"},
        {"ab", "abc", "X", "ab"},
        {"a.b.c", ".", "::", "a::b::c"},     // one-character pattern
        {"a.b", ".", "/", "a/b"},
        {"a.b.", ".", "", "ab"},
        {"", ".", "x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, replace(c.text, c.pattern, c.with)) << c.text << '/' << c.pattern;
    EXPECT_EQ("a\\b\\c", replace("a/b/c", '/', '\\'));
    EXPECT_EQ("ab", replace("a\rb\r", '\r', std::string()));
    EXPECT_EQ("line1\nline2\n", remove("line1\r\nline2\r\n", '\r'));
    EXPECT_EQ("c", remove("abcab", "ab"));
}

TEST(StringUtilsTest, Split)
{
    struct Case { std::string text; int maxParts; bool merge; Parts expected; };
    // An empty part at the very end is dropped, so "a,b," gives two parts and "," gives one; other
    // empty parts stay unless merge is set. With maxParts 2 the last part takes the rest, "b,c"; 0
    // and -1 mean no limit.
    const Case cases[] = {
        {"", 0, false, {}},
        {"a,b,", 0, false, {"a", "b"}},
        {",", 0, false, {""}},
        {",a", 0, false, {"", "a"}},
        {"a,,b", 0, false, {"a", "", "b"}},
        {"a,,b", 0, true, {"a", "b"}},
        {"a,,,", 0, true, {"a"}},
        {"a,b,c", 2, false, {"a", "b,c"}},
        {"a,b,c", 1, false, {"a,b,c"}},
        {"a,b,c", -1, false, {"a", "b", "c"}},
        {"abc", 0, false, {"abc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, split(c.text, ',', c.maxParts, c.merge)) << c.text;
    // A space follows the last comma, so the last part is not empty when the text is cut and is
    // kept; trimming then makes it empty.
    EXPECT_EQ((Parts{"a", "b", ""}), splitAndTrim(" a , b\t, ", ','));
}

TEST(StringUtilsTest, JoinAndRepeat)
{
    EXPECT_EQ("a, b, c", join({"a", "b", "c"}, ", "));
    EXPECT_EQ("a", join({"a"}, ", "));
    EXPECT_EQ("", join({}, ", "));
    EXPECT_EQ("a,", join({"a", ""}, ","));
    EXPECT_EQ("a\\b", join({"a", "b"}, '\\'));
    EXPECT_EQ("ab", join({"a", "b"}, ""));
    EXPECT_EQ("abc", join({"a", "b", "c"}));
    EXPECT_EQ("ababab", repeat("ab", 3));
    EXPECT_EQ("xx", repeat(2, "x"));
    EXPECT_EQ("", repeat("ab", 0));
    EXPECT_EQ("", repeat("ab", -4));
}

TEST(StringUtilsTest, Hex)
{
    const std::uint8_t bytes[] = {0x0A, 0xFF, 0x00, 0x9c};
    EXPECT_EQ("0aff009c", toHexString(bytes, 4, false));
    EXPECT_EQ("0AFF009C", toHexString(bytes, 4, true));
    EXPECT_EQ("", toHexString(bytes, 0, true));
    EXPECT_EQ("00ff41", toHex(std::string("\0\xff" "A", 3)));

    struct Case { std::string text, bytes; };
    // Bad input gives an empty result even when the first pair is fine, as in "0a0g".
    const Case cases[] = {
        {"0aFF", "\x0a\xff"},
        {"", ""},
        {"abc", ""},      // odd length
        {"zz", ""},
        {"0a0g", ""},     // never a partial result
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.bytes, fromHex(c.text)) << c.text;
}

TEST(StringUtilsTest, CaseMappingTouchesOnlyAsciiLetters)
{
    // In Latin-1 the bytes C4 and E9 are letters with case; mapping them would damage multi-byte
    // text.
    EXPECT_EQ("abc-z\xC4\xE9", toLower("AbC-Z\xC4\xE9"));
    EXPECT_EQ("ABC-Z\xC4\xE9", toUpper("abc-z\xC4\xE9"));
}

} // namespace
