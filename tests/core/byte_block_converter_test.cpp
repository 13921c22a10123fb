#include <kova/json/core_value_converters.h>
#include <kova/json/depth_camera_converters.h>
#include <kova/system/util/base64.h>

#include "support/json_text.h"
#include "support/recording_log_appender.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using kova::json::fromJson;
using kova::json::toJson;
using kova::message::depth_camera::FlattenDepthCameraScanPoint;
typedef std::vector<std::uint8_t> Bytes;

Bytes alternating(std::size_t n)
{
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = i % 2 ? 0x7F : 0x81;
    return bytes;
}

Bytes noise(std::size_t n)
{
    std::mt19937 random(7);
    Bytes bytes(n);
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

TEST(ByteBlockConverterTest, BlocksRoundTrip)
{
    const struct { const char* name; Bytes bytes; } cases[] = {
        {"one byte", Bytes{42}},
        {"sentinel byte", Bytes{0x81}},
        {"long run", Bytes(100000, 0)},
        {"runs of map values", [] { Bytes b(3000, 127); std::fill(b.begin() + 1000, b.end(), 255); return b; }()},
        {"alternating sentinels", alternating(5001)},
        {"noise", noise(4097)},
    };
    for (const auto& c : cases) {
        const Json::Value json = toJson(c.bytes);
        ASSERT_TRUE(json.isString()) << c.name;
        EXPECT_EQ(c.bytes, fromJson<Bytes>(json)) << c.name;
    }
    EXPECT_EQ(Json::Value(""), toJson(Bytes()));
    EXPECT_TRUE(fromJson<Bytes>(Json::Value("")).empty());
}

TEST(ByteBlockConverterTest, MalformedBlocksFailWithValue)
{
    const std::string overstated = toJson(Bytes(4, 9)).asString(); // tokens give 4 bytes
    Bytes block;
    ASSERT_TRUE(kova::system::util::decodeBase64(overstated, block));
    block[5] = 0xFF; // header now states a longer block than the tokens give
    std::string overstatedText;
    kova::system::util::encodeBase64(block.data(), overstatedText, block.size());

    const struct { const char* name; Json::Value value; } cases[] = {
        {"null", Json::Value()},
        {"number", Json::Value(5)},
        {"array", kova_test::parseJson(R"(["AAAA"])")},
        {"incomplete base64", Json::Value("QUJ")},
        {"not an RLE block", Json::Value("AAAA")},
        {"overstated length", Json::Value(overstatedText)},
        {"header only", Json::Value("UkxF")},
    };
    for (const auto& c : cases) {
        try {
            fromJson<Bytes>(c.value);
            ADD_FAILURE() << c.name;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ("value", e.what()) << c.name;
        }
    }
}

TEST(ByteBlockConverterTest, DepthCameraPointsAreEightBytesEach)
{
    const std::vector<FlattenDepthCameraScanPoint> points{{1.5f, -0.25f}, {2.0f, 3.0f}};
    const Json::Value json = toJson(points);
    const Bytes bytes = fromJson<Bytes>(json);
    ASSERT_EQ(16u, bytes.size());
    EXPECT_EQ((Bytes{0x00, 0x00, 0xC0, 0x3F}), Bytes(bytes.begin(), bytes.begin() + 4)); // 1.5f little-endian

    Bytes seventeen(bytes);
    seventeen.push_back(0xEE);
    const auto read = fromJson<std::vector<FlattenDepthCameraScanPoint>>(toJson(seventeen));
    ASSERT_EQ(2u, read.size());
    EXPECT_EQ(-0.25f, read[0].angle);
    EXPECT_EQ(3.0f, read[1].angle);

    EXPECT_EQ(Json::Value(""), toJson(std::vector<FlattenDepthCameraScanPoint>()));
    EXPECT_EQ(2.0f, fromJson<FlattenDepthCameraScanPoint>(toJson(points[1])).distance);
    try {
        fromJson<FlattenDepthCameraScanPoint>(Json::Value(""));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("invalid_data", e.what());
    }
}

TEST(ByteBlockConverterTest, CappedPointListIsReported)
{
    kova_test::ScopedLogCapture capture(2);
    toJson(std::vector<kova::core::Location>(2000));
    EXPECT_TRUE(capture.lines().empty());
    toJson(std::vector<kova::core::Location>(2003));
    const auto lines = capture.lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(2, lines[0].level);
    EXPECT_NE(std::string::npos, lines[0].message.find("the 3 points")) << lines[0].message;
}

} // namespace
