#include <kova/system/util/base64.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace kova::system::util;
using Bytes = std::vector<std::uint8_t>;

TEST(Base64Test, EncodeAppendsPaddedGroups)
{
    struct Case { Bytes bytes; std::string expected; };
    const std::string text = "Many hands make light work.";
    const Case cases[] = {
        {{}, "prefix:"},
        {{'f'}, "prefix:Zg=="},
        {{'f', 'o'}, "prefix:Zm8="},
        {{'f', 'o', 'o'}, "prefix:Zm9v"},
        {{'f', 'o', 'o', 'b', 'a', 'r'}, "prefix:Zm9vYmFy"},
        {{0xFB, 0xFF, 0xBF}, "prefix:+/+/"},
        {{0x00}, "prefix:AA=="},
        {Bytes(text.begin(), text.end()), "prefix:TWFueSBoYW5kcyBtYWtlIGxpZ2h0IHdvcmsu"},
    };
    for (const Case& c : cases) {
        std::string out = "prefix:";
        encodeBase64(c.bytes.data(), out, c.bytes.size());
        EXPECT_EQ(c.expected, out);
    }
}

TEST(Base64Test, Decode)
{
    struct Case { std::string text; bool ok; Bytes bytes; std::string diagnostic; };
    const std::string incomplete = "[decodeBase64] ERROR: base64 encoding incomplete\n";
    const std::string bitsMissing =
        "[decodeBase64] ERROR: base64 encoding incomplete, at least 2 bits missing\n";
    const Case cases[] = {
        {"", true, {}, ""},
        {"Zm9v", true, {'f', 'o', 'o'}, ""},
        {"Zm9v=", true, {'f', 'o', 'o'}, ""},
        {"Zm8=", true, {'f', 'o'}, ""},
        {"Zg==", true, {'f'}, ""},
        {"Zm8", false, {}, incomplete},                  // bits of the last group dropped
        {"Zm9vYg", false, {'f', 'o', 'o'}, incomplete},  // earlier bytes stay
        {"Z=", false, {}, bitsMissing},
        {"Zm9vY===", false, {'f', 'o', 'o'}, bitsMissing},
        {"Zm\r\n9v \t", true, {'f', 'o', 'o'}, ""},       // bytes outside the alphabet skipped
        {std::string("Zm\0" "9v", 5), true, {'f', 'o', 'o'}, ""},
        {"Zg==Zm9v", true, {'f'}, ""},                   // "=" ends the text
        {"+/+/", true, {0xFB, 0xFF, 0xBF}, ""},
    };
    for (const Case& c : cases) {
        Bytes out{42};
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.ok, decodeBase64(c.text, out)) << c.text;
        EXPECT_EQ(c.diagnostic, testing::internal::GetCapturedStderr()) << c.text;
        EXPECT_EQ(c.bytes, out) << c.text;
    }
}

TEST(Base64Test, RoundTripOfEveryLength)
{
    Bytes data;
    for (int n = 0; n < 70; ++n) {
        std::string text;
        encodeBase64(data.data(), text, data.size());
        Bytes back;
        ASSERT_TRUE(decodeBase64(text, back)) << n;
        EXPECT_EQ(data, back) << n;
        data.push_back(static_cast<std::uint8_t>(n * 37 + 11));
    }
}

} // namespace
