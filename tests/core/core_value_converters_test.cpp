#include <kova/json/core_value_converters.h>

#include "support/json_text.h"

#include <gtest/gtest.h>

namespace {

using namespace kova::core;
using kova::json::fromJson;
using kova::json::toJson;
using kova_test::compactJson;
using kova_test::parseJson;

TEST(CoreValueConvertersTest, LocationWritesOnlyXAndY)
{
    EXPECT_EQ(R"({"x":1.0,"y":2.0})", compactJson(toJson(Location(1, 2, 3))));
    EXPECT_EQ(Location(1, 2, 0), fromJson<Location>(parseJson(R"({"x":1,"y":2,"z":3})")));
}

TEST(CoreValueConvertersTest, PoseRoundTripsAndReadsLeniently)
{
    const Pose pose(Location(1, -2, 3.5), Rotation(0.25, 0.5, -1));
    EXPECT_EQ(pose, fromJson<Pose>(toJson(pose)));
    EXPECT_EQ(R"({"pitch":0.5,"roll":-1.0,"x":1.0,"y":-2.0,"yaw":0.25,"z":3.5})", compactJson(toJson(pose)));
    EXPECT_EQ(Pose(), fromJson<Pose>(Json::Value()));
    EXPECT_EQ(Pose(), fromJson<Pose>(parseJson("{}")));
    EXPECT_THROW(fromJson<Pose>(parseJson(R"({"yaw":"1"})")), kova::json::JsonConversionError);
    EXPECT_THROW(fromJson<Pose>(parseJson("[1]")), kova::json::JsonTypeError);
}

TEST(CoreValueConvertersTest, PointListIsRoundedAndCapped)
{
    typedef std::vector<Location> Points;
    EXPECT_TRUE(toJson(Points()).isNull());
    EXPECT_EQ("[[0.13,-0.12],[2.5,1.0]]",
              compactJson(toJson(Points{Location(0.125, -0.125, 9), Location(2.5, 1, 0)})));

    const Json::Value capped = toJson(Points(2001, Location(1, 1, 0)));
    EXPECT_EQ(2000u, capped.size());
    EXPECT_EQ(2u, capped[1999].size());
}

TEST(CoreValueConvertersTest, PointListReader)
{
    typedef std::vector<Location> Points;
    for (const char* empty : {"null", "{}", R"({"a":1})", "5", R"("s")", "true", "[]"})
        EXPECT_TRUE(fromJson<Points>(parseJson(empty)).empty()) << empty;
    EXPECT_EQ(Points{Location(1, 2, 0)}, fromJson<Points>(parseJson("[[1,2,3]]")));
    // An element that cannot give two numbers is an error, not a silently dropped point.
    for (const char* bad : {"[[1]]", "[[]]", "[null]", "[5]", R"([[1,"a"]])", R"([{"a":1}])"})
        EXPECT_THROW(fromJson<Points>(parseJson(bad)), std::runtime_error) << bad;
}

TEST(CoreValueConvertersTest, RectangleForms)
{
    const struct { const char* json; Rectangle expected; } cases[] = {
        {R"({"min_x":1,"min_y":2,"max_x":4,"max_y":6})", Rectangle(1, 2, 3, 4)},
        {R"({"x":0,"min_x":1,"min_y":2,"max_x":4,"max_y":6})", Rectangle(0, 0, 0, 0)},
        {R"({"x":[],"min_x":1,"min_y":2,"max_x":4,"max_y":6})", Rectangle(1, 2, 3, 4)},
        {R"({"x":null,"max_x":4})", Rectangle(0, 0, 4, 0)},
        {R"({"x":1.5,"y":2,"width":3,"height":4})", Rectangle(1.5f, 2, 3, 4)},
        {"null", Rectangle()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, fromJson<Rectangle>(parseJson(c.json))) << c.json;

    EXPECT_EQ(R"({"height":4.0,"width":3.0,"x":1.5,"y":2.0})", compactJson(toJson(Rectangle(1.5f, 2, 3, 4))));
    EXPECT_THROW(fromJson<Rectangle>(parseJson(R"({"x":[1]})")), kova::json::JsonConversionError);
}

TEST(CoreValueConvertersTest, SmallVectors)
{
    EXPECT_EQ(R"({"w":4,"x":1,"y":2,"z":3})", compactJson(toJson(Eigen::Vector4i(1, 2, 3, 4))));
    EXPECT_EQ(Eigen::Vector3i(2, 0, -1), fromJson<Eigen::Vector3i>(parseJson(R"({"x":2.9,"z":-1.5})")));
    EXPECT_EQ(Eigen::Vector2f(0.1f, 0), fromJson<Eigen::Vector2f>(toJson(Eigen::Vector2f(0.1f, 0))));
    EXPECT_EQ(0.100000001490116119384765625, toJson(Eigen::Vector3f(0.1f, 0, 0))["x"].asDouble());
    EXPECT_EQ(Eigen::Vector4f(0, 0, 0, 5), fromJson<Eigen::Vector4f>(parseJson(R"({"w":5})")));
    EXPECT_THROW(fromJson<Eigen::Vector2i>(parseJson(R"({"x":"1"})")), kova::json::JsonConversionError);
}

} // namespace
