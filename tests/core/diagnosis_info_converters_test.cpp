#include <kova/json/diagnosis_info_converters.h>

#include "support/json_text.h"

#include <gtest/gtest.h>

namespace {

using namespace kova::core;
using kova::json::fromJson;
using kova::json::toJson;
using kova_test::compactJson;
using kova_test::parseJson;

template <class Record>
std::string reencode(const std::string& text)
{
    return compactJson(toJson(fromJson<Record>(parseJson(text))));
}

TEST(DiagnosisInfoConvertersTest, JsonRoundTrips)
{
    const std::string pose = R"({"pitch":0.0,"roll":0.0,"x":1.0,"y":2.0,"yaw":0.5,"z":0.0})";
    EXPECT_EQ(R"({"angle":0.5,"dist":1.25})", reencode<DiagnosisInfoScanData>(R"({"angle":0.5,"dist":1.25})"));
    const std::string scan = R"({"pose":)" + pose + R"(,"scan":[{"angle":0.5,"dist":1.0}]})";
    EXPECT_EQ(scan, reencode<DiagnosisInfoScan>(scan));
    EXPECT_EQ(scan, reencode<DiagnosisInfoScan2>(scan));
    const std::string sensor =
        R"({"dist":2.5,"pose":)" + pose + R"(,"sensor_id":4000000000,"sensor_type":"tof","valid":true})";
    EXPECT_EQ(sensor, reencode<DiagnosisInfoSensorData>(sensor));
    const std::string difference = R"({"angularDifference":-0.25,"positionDifference":{"x":1.0,"y":-2.0}})";
    EXPECT_EQ(difference, reencode<DiagnosisInfoPoseDifference>(difference));
    const std::string v3 = R"({"x":1.0,"y":2.0,"z":3.0})";
    const std::string imu = R"({"acc":)" + v3 + R"(,"compass":)" + v3 + R"(,"gyro":)" + v3 +
                            R"(,"gyroIntegral":)" + v3 + "}";
    EXPECT_EQ(imu, reencode<DiagnosisInfoImuData>(imu));
    const std::string length = R"({"length":12.5,"pose":)" + pose + "}";
    EXPECT_EQ(length, reencode<DiagnosisInfoPoseLength>(length));
    const std::string segment = R"({"end":{"x":3.0,"y":4.0},"start":{"x":1.0,"y":2.0},"type":7})";
    EXPECT_EQ(segment, reencode<DiagnosisInfoSegment>(segment));
}

TEST(DiagnosisInfoConvertersTest, AbsentKeysGiveZeroAndEmptyScanIsEmptyArray)
{
    const DiagnosisInfoSensorData sensor = fromJson<DiagnosisInfoSensorData>(parseJson("{}"));
    EXPECT_EQ(0u, sensor.sensorId);
    EXPECT_FALSE(sensor.valid);
    EXPECT_EQ(Pose(), sensor.pose);

    const Json::Value scan = toJson(DiagnosisInfoScan());
    EXPECT_TRUE(scan["scan"].isArray());
    EXPECT_EQ(0u, scan["scan"].size());
    EXPECT_THROW(fromJson<DiagnosisInfoScan>(parseJson(R"({"scan":{"a":1}})")), kova::json::JsonTypeError);
    EXPECT_THROW(fromJson<DiagnosisInfoSegment>(parseJson(R"({"type":"x"})")), kova::json::JsonConversionError);
}

} // namespace
