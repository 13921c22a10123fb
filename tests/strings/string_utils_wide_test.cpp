/*
 * Checks the conversions between wide text, UTF-8 and the current ANSI code page. That code page
 * is one setting shared by the tests: it starts as CP936, and a test that changes it has to put it
 * back. Text that the code page calls cannot convert is replaced, whereas utf8ToWide skips it.
 */
#include <kova/system/util/string_utils.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kova::system::util;

// "错误" in code page 936 and as wide text.
const std::string kErrorCp936 = "\xB4\xED\xCE\xF3";
const std::wstring kErrorWide = L"\u9519\u8BEF";

TEST(StringUtilsWideTest, Utf8RoundTripSkipsInvalidSequences)
{
    std::wstring wide;
    EXPECT_TRUE(utf8ToWide("\xE9\x94\x99\xE8\xAF\xAF", wide));
    EXPECT_EQ(kErrorWide, wide);
    std::string narrow;
    EXPECT_TRUE(wideToUtf8(wide, narrow));
    EXPECT_EQ("\xE9\x94\x99\xE8\xAF\xAF", narrow);

    // The stray FF and the unfinished E9 94 at the end are left out and the call still succeeds,
    // so true does not mean that the whole text was converted.
    EXPECT_TRUE(utf8ToWide(std::string("a\xFF" "b\xE9\x94", 5), wide));
    EXPECT_EQ(L"ab", wide);
    EXPECT_TRUE(utf8ToWide(nullptr, 0, wide));
    EXPECT_EQ(L"", wide);
}

TEST(StringUtilsWideTest, CodePageDefaultsTo936)
{
    EXPECT_EQ("CP936", ansiCodePage());
    std::wstring wide;
    ASSERT_TRUE(ansiToWide(kErrorCp936.data(), 4, wide));
    EXPECT_EQ(kErrorWide, wide);
    std::string narrow;
    ASSERT_TRUE(wideToAnsi(kErrorWide.data(), 2, narrow));
    EXPECT_EQ(kErrorCp936, narrow);

    // Long enough to outgrow the first output buffer.
    std::string longNarrow;
    std::wstring longWide;
    // Gives 300 * 6 = 1800 bytes and 300 * 4 = 1200 wide characters.
    for (int i = 0; i < 300; ++i) {
        longNarrow += kErrorCp936 + "ab";
        longWide += kErrorWide + L"ab";
    }
    ASSERT_TRUE(ansiToWide(longNarrow.data(), static_cast<int>(longNarrow.size()), wide));
    EXPECT_EQ(longWide, wide);
    ASSERT_TRUE(wideToAnsi(longWide.data(), static_cast<int>(longWide.size()), narrow));
    EXPECT_EQ(longNarrow, narrow);
}

TEST(StringUtilsWideTest, CodePageLengthAndPointerRules)
{
    // A length of zero or less is a success with empty output, even for a null pointer; null fails
    // only with a positive length. The output is set to "old" again to show that a failed call
    // clears it too.
    std::wstring wide = L"old";
    EXPECT_TRUE(ansiToWide("abc", 0, wide));
    EXPECT_EQ(L"", wide);
    wide = L"old";
    EXPECT_TRUE(ansiToWide(nullptr, -3, wide));
    EXPECT_EQ(L"", wide);
    wide = L"old";
    EXPECT_FALSE(ansiToWide(nullptr, 3, wide));
    EXPECT_EQ(L"", wide);
    std::string narrow = "old";
    EXPECT_FALSE(wideToAnsi(nullptr, 2, narrow));
    EXPECT_EQ("", narrow);
    narrow = "old";
    EXPECT_TRUE(wideToAnsi(L"x", 0, narrow));
    EXPECT_EQ("", narrow);
    // Only the given length is converted, embedded NULs included.
    EXPECT_TRUE(ansiToWide("ab\0cd", 4, wide));
    EXPECT_EQ(std::wstring(L"ab\0c", 4), wide);
}

TEST(StringUtilsWideTest, UnconvertibleTextIsReplaced)
{
    std::wstring wide;
    // A lone lead byte in the middle and at the end of the text.
    ASSERT_TRUE(ansiToWide("a\xB4" "\x01" "b\xB4", 5, wide));
    // How many characters the middle byte turns into is left open, so only the two ends are
    // checked.
    EXPECT_EQ(L'a', wide.front());
    EXPECT_EQ(L'b', wide[wide.size() - 2]);
    EXPECT_EQ(L'\uFFFD', wide.back());

    std::string narrow;
    const std::wstring text = L"a\U0001F600b\u9519";   // no code page 936 form for the emoji
    ASSERT_TRUE(wideToAnsi(text.data(), static_cast<int>(text.size()), narrow));
    EXPECT_EQ("a?b\xB4\xED", narrow);
}

TEST(StringUtilsWideTest, CodePageCanBeChanged)
{
    EXPECT_FALSE(setAnsiCodePage("NO-SUCH-CODE-PAGE"));
    EXPECT_FALSE(setAnsiCodePage(""));
    EXPECT_EQ("CP936", ansiCodePage());

    ASSERT_TRUE(setAnsiCodePage("UTF-8"));
    std::wstring wide;
    EXPECT_TRUE(ansiToWide("\xE9\x94\x99", 3, wide));
    EXPECT_EQ(L"\u9519", wide);

    // A stateful code page ends in its initial shift state.
    ASSERT_TRUE(setAnsiCodePage("ISO-2022-JP"));
    std::string narrow;
    EXPECT_TRUE(wideToAnsi(L"\u65E5", 1, narrow));
    // ESC $B selects the two-byte set, F| is the character, and ESC (B returns to ASCII, so that
    // text added behind it is read correctly.
    EXPECT_EQ("\x1B$BF|\x1B(B", narrow);
    ASSERT_TRUE(setAnsiCodePage("CP936"));
}

} // namespace
