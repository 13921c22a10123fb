#include <kova/system/config/config_reader.h>
#include <kova/system/config/noise_threshold_config.h>

#include <limits>
#include <sstream>

#include <json/reader.h>

#include <gtest/gtest.h>

#include "support/recording_log_appender.h"

namespace config = kova::system::config;

namespace {

Json::Value parseJson(const std::string& text)
{
    Json::Value value;
    std::istringstream in(text);
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) << text;
    return value;
}

const char* const notObject = "Failed to parse child `noise_threshold': config node is not a JSON object";
const char* const badText = "Failed to parse numberic value: string cannot be parsed with uom subsystem";
const char* const notNumber = "Failed to parse numberic value: config node is not a number";

std::string content(const std::string& json)
{
    return "Config content: " + parseJson(json).toStyledString();
}

struct RecordCase
{
    const char* json;
    bool ok;
    float value;
    std::vector<std::string> warnings;
};

TEST(ConfigReader, NoiseThresholdRecordAndItsMessages)
{
    const std::string fieldLine = "Field: noise_threshold";
    const RecordCase cases[] = {
        {R"({"noise_threshold": 0.25})", true, 0.25f, {}},
        {R"({"noise_threshold": "5 mm"})", true, 0.005f, {}},
        {R"({"noise_threshold": true})", true, 1, {}},
        {R"({"noise_threshold": 3})", true, 3, {}},
        {R"({"other": 1})", true, 0.005f, {}},
        {"null", true, 0.005f, {}},
        {R"({"noise_threshold": "1e3"})", false, 7,
         {badText, content(R"("1e3")"), fieldLine, content(R"({"noise_threshold": "1e3"})")}},
        {R"({"noise_threshold": null})", false, 7,
         {notNumber, content("null"), fieldLine, content(R"({"noise_threshold": null})")}},
        {R"({"noise_threshold": [1]})", false, 7,
         {notNumber, content("[1]"), fieldLine, content(R"({"noise_threshold": [1]})")}},
        {"[1]", false, 7, {notObject, content("[1]"), fieldLine, content("[1]")}},
        {"2", false, 7, {notObject, content("2"), fieldLine, content("2")}},
    };
    for (const RecordCase& c : cases) {
        kova_test::ScopedLogCapture capture;
        config::NoiseThresholdConfig record;
        record.noiseThreshold = 7;
        EXPECT_EQ(config::readNoiseThreshold(parseJson(c.json), record), c.ok) << c.json;
        EXPECT_FLOAT_EQ(record.noiseThreshold, c.value) << c.json;
        EXPECT_EQ(capture.messages("kova.system.config"), c.warnings) << c.json;
        for (const kova_test::LoggedLine& line : capture.lines())
            EXPECT_EQ(line.level, 2);
    }
}

TEST(ConfigReader, ValuesAndFields)
{
    kova_test::ScopedLogCapture capture;
    float out = 0;
    EXPECT_TRUE(config::readValue(Json::Value("72 km/hour"), out));
    EXPECT_FLOAT_EQ(out, 20);
    EXPECT_TRUE(config::readValue(Json::Value(false), out));
    EXPECT_FLOAT_EQ(out, 0);
    EXPECT_TRUE(config::readValue(Json::Value(1e300), out));
    EXPECT_EQ(out, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(config::readField(parseJson(R"({"k": "90 deg"})"), "k", out, 1));
    EXPECT_FLOAT_EQ(out, 1.570796325f);
    EXPECT_TRUE(config::readField(Json::Value(), "k", out, 4));
    EXPECT_FLOAT_EQ(out, 4);
    EXPECT_TRUE(capture.lines().empty());

    EXPECT_FALSE(config::reportConfigError("plain %d", 5));
    EXPECT_EQ(capture.messages("kova.system.config"), std::vector<std::string>({"plain 5"}));
}

} // namespace
