#include <kova/json/artifact_converters.h>
#include <kova/json/system_resource_converters.h>

#include "support/json_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using kova::core::LaserPoint;
using kova::core::Line;
using kova::core::Point;
using kova::features::system_resource::LaserScan;
using kova::json::fromJson;
using kova::json::toJson;
typedef std::vector<std::uint8_t> Bytes;

Json::Value linesOf(const Json::Value& block)
{
    Json::Value object;
    object["lines"] = block;
    return object;
}

TEST(ByteRecordConvertersTest, LinesAreTwentyByteImages)
{
    const std::vector<Line> lines{Line(Point(1, 2), Point(3, 4), -7), Line(Point(0.5f, 0), Point(0, -0.5f), 9)};
    const Json::Value block = toJson(lines);
    const Bytes bytes = fromJson<Bytes>(block);
    ASSERT_EQ(40u, bytes.size());
    EXPECT_EQ((Bytes{0xF9, 0xFF, 0xFF, 0xFF}), Bytes(bytes.begin() + 16, bytes.begin() + 20)); // id -7
    EXPECT_EQ(lines, fromJson<std::vector<Line>>(linesOf(block)));
    EXPECT_EQ(lines[1], fromJson<Line>(toJson(lines[1])));
    EXPECT_TRUE(fromJson<std::vector<Line>>(linesOf(toJson(std::vector<Line>()))).empty());
    EXPECT_EQ(Json::Value(""), toJson(std::vector<Line>()));
}

TEST(ByteRecordConvertersTest, MalformedLinesFailWithValue)
{
    const struct { const char* name; std::function<void()> read; } cases[] = {
        {"41-byte list", [] { fromJson<std::vector<Line>>(linesOf(toJson(Bytes(41)))); }},
        {"list without lines", [] { fromJson<std::vector<Line>>(kova_test::parseJson("{}")); }},
        {"list of numbers", [] { fromJson<std::vector<Line>>(linesOf(Json::Value(1))); }},
        {"19-byte line", [] { fromJson<Line>(toJson(Bytes(19))); }},
        {"40-byte line", [] { fromJson<Line>(toJson(Bytes(40))); }},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            ADD_FAILURE() << c.name;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ("value", e.what()) << c.name;
        }
    }
}

TEST(ByteRecordConvertersTest, LaserScanWithoutPoseWritesOnlyPoints)
{
    LaserScan scan(std::vector<LaserPoint>{LaserPoint(1, 0.5f, true), LaserPoint(2, 1, false), LaserPoint(3, 1.5f, true)});
    const Json::Value json = toJson(scan);
    EXPECT_EQ(std::vector<std::string>{"laser_points"}, json.getMemberNames());
    const Bytes bytes = fromJson<Bytes>(json["laser_points"]);
    ASSERT_EQ(36u, bytes.size());
    EXPECT_EQ((Bytes{1, 0, 0, 0}), Bytes(bytes.begin() + 8, bytes.begin() + 12)); // flag, zero alignment
    EXPECT_EQ((Bytes{0, 0, 0, 0}), Bytes(bytes.begin() + 20, bytes.begin() + 24));

    const LaserScan read = fromJson<LaserScan>(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(scan.getLaserPoints(), read.getLaserPoints());
    EXPECT_TRUE(read.hasPose());
    EXPECT_EQ(kova::core::Pose(), read.getPose());
    EXPECT_EQ(0, read.getTimestamp());
}

TEST(ByteRecordConvertersTest, LaserScanPoseAndTimeStamp)
{
    LaserScan scan(std::vector<LaserPoint>{LaserPoint(1, 2, true)});
    scan.setHasPose(true);
    scan.setPose(kova::core::Pose(kova::core::Location(1, 2, 3), kova::core::Rotation(0.5, 0.25, 0.125)));
    Json::Value json = toJson(scan);
    EXPECT_EQ((std::vector<std::string>{"laser_points", "x", "y", "yaw"}), json.getMemberNames());
    json["timestamp"] = Json::UInt(77);
    const LaserScan read = fromJson<LaserScan>(json);
    EXPECT_EQ(kova::core::Pose(kova::core::Location(1, 2, 0), kova::core::Rotation(0.5, 0, 0)), read.getPose());
    EXPECT_EQ(77, read.getTimestamp());
    EXPECT_EQ(R"({"laser_points":""})", kova_test::compactJson(toJson(LaserScan())));
}

TEST(ByteRecordConvertersTest, MalformedLaserScansFail)
{
    Json::Value thirteen;
    thirteen["laser_points"] = toJson(Bytes(13));
    EXPECT_THROW(fromJson<LaserScan>(thirteen), std::invalid_argument);
    EXPECT_THROW(fromJson<LaserScan>(kova_test::parseJson(R"({"x":1})")), std::invalid_argument);
    Json::Value badTime;
    badTime["laser_points"] = "";
    badTime["timestamp"] = "now";
    EXPECT_THROW(fromJson<LaserScan>(badTime), kova::json::JsonConversionError);
}

} // namespace
