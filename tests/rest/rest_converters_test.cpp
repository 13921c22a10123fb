#include <kova/robot_platforms/detail/rest/rest_converters.h>

#include <kova/json/motion_planner_converters.h>

#include "support/json_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace rest = kova::robot_platforms::detail::rest;
namespace objects = kova::robot_platforms::detail::objects;
using kova::core::Line;
using kova::core::Point;
using kova::features::impact_sensor::ImpactSensorValue;
using kova::features::motion_planner::Path;
using kova_test::compactJson;
using kova_test::parseJson;

typedef std::map<int, ImpactSensorValue> SensorValues;

// The compact text of what T's reader makes of `text`, written again by T's writer.
template <class T>
std::string reread(const std::string& text)
{
    return compactJson(rest::toJson(rest::fromJson<T>(parseJson(text))));
}

template <class T>
std::string written(const T& value)
{
    return compactJson(rest::toJson(value));
}

objects::ScheduledTask sampleTask()
{
    objects::ScheduledTask task;
    task.id = 12;
    task.year = 2018;
    task.month = 3;
    task.day = 7;
    task.hour = 9;
    task.minute = 5;
    task.enabled = true;
    task.repeat = 127;
    task.task = "sweep";
    task.maxWorkMinute = 90;
    return task;
}

const char sampleTaskText[] =
    R"({"enabled":true,"id":12,"maxWorkMinute":90,"repeat":127,"startDate":"2018-03-07T09:05:00Z","task":"sweep"})";

TEST(RestConverters, WriteTheRestForms)
{
    const struct
    {
        std::string written;
        std::string expected;
    } cases[] = {
        {written(Line(Point(1.5f, 2), Point(4, 0.25f), 3)),
         R"({"endp":{"x":4.0,"y":0.25},"id":3,"startp":{"x":1.5,"y":2.0}})"},
        {written(Point(0.1f, -0.0f)), R"({"x":0.10000000149011612,"y":-0.0})"},
        {written(std::vector<Line>()), "[]"},
        {written(std::vector<Line>{Line(), Line(Point(), Point(), -1)}),
         R"([{"endp":{"x":0.0,"y":0.0},"id":0,"startp":{"x":0.0,"y":0.0}},{"endp":{"x":0.0,"y":0.0},"id":-1,"startp":{"x":0.0,"y":0.0}}])"},
        {written(ImpactSensorValue{9, 0.5f}), "0.5"},
        {written(SensorValues{{10, {1, 0.25f}}, {-2, {2, 1}}}), R"({"-2":1.0,"10":0.25})"},
        {written(SensorValues()), "{}"},
        {written(objects::TessaroVtmVersionInfo{42, "v1.2"}), R"("v1.2")"},
        {written(sampleTask()), sampleTaskText},
        {written(std::vector<objects::ScheduledTask>()), "[]"},
        {written(Path(std::vector<kova::core::Location>{kova::core::Location(1.234, 2, 3)})),
         R"({"path_points":[[1.23,2.0]]})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.written);
}

TEST(RestConverters, ScheduledTaskDateIsWrittenAsItStands)
{
    objects::ScheduledTask task;
    EXPECT_EQ("0000-00-00T00:00:00Z", rest::toJson(task)["startDate"].asString());
    task.year = 12345;
    task.month = -1;
    EXPECT_EQ("12345--1-00T00:00:00Z", rest::toJson(task)["startDate"].asString());
}

// (type's reader and writer, reply text) -> compact text of the value read, written again.
struct RoundTrip
{
    std::function<std::string(const std::string&)> reread;
    std::string text;
    std::string expected;
};

TEST(RestConverters, ReadTheRestForms)
{
    const std::string i32min = std::to_string(std::numeric_limits<std::int32_t>::min());
    const std::string i32max = std::to_string(std::numeric_limits<std::int32_t>::max());
    const auto line = &reread<Line>;
    const auto lines = &reread<std::vector<Line>>;
    const auto value = &reread<ImpactSensorValue>;
    const auto values = &reread<SensorValues>;
    const auto version = &reread<objects::TessaroVtmVersionInfo>;
    const auto task = &reread<objects::ScheduledTask>;
    const auto tasks = &reread<std::vector<objects::ScheduledTask>>;
    const auto path = &reread<Path>;
    const std::string zeroLine = R"({"endp":{"x":0.0,"y":0.0},"id":0,"startp":{"x":0.0,"y":0.0}})";
    const RoundTrip cases[] = {
        {line, R"({"endp":{"x":4.0,"y":0.25},"id":3,"startp":{"x":1.5,"y":2.0}})",
         R"({"endp":{"x":4.0,"y":0.25},"id":3,"startp":{"x":1.5,"y":2.0}})"},
        {line, R"({"id":)" + i32min + "}", R"({"endp":{"x":0.0,"y":0.0},"id":)" + i32min + R"(,"startp":{"x":0.0,"y":0.0}})"},
        {line, R"({"id":)" + i32max + "}", R"({"endp":{"x":0.0,"y":0.0},"id":)" + i32max + R"(,"startp":{"x":0.0,"y":0.0}})"},
        {line, R"({"endp":{"x":1,"y":2},"id":5})", R"({"endp":{"x":1.0,"y":2.0},"id":5,"startp":{"x":0.0,"y":0.0}})"},
        {line, R"({"startp":null,"endp":{}})", zeroLine},
        {line, "null", zeroLine},
        {lines, "null", "[]"},
        {lines, "5", "[]"},
        {lines, "{}", "[]"},
        {lines, R"([{"id":1},null])",
         R"([{"endp":{"x":0.0,"y":0.0},"id":1,"startp":{"x":0.0,"y":0.0}},)" + zeroLine + "]"},
        {value, "0.5", "0.5"},
        {value, "null", "0.0"},
        {value, "true", "1.0"},
        {values, R"({"2":1.5,"10":2.5,"x":3})", R"({"10":2.5,"2":1.5})"},
        {values, R"({"01":1.5,"1":2.5})", R"({"1":2.5})"},
        {values, R"({"1":2.5,"01":1.5})", R"({"1":2.5})"},
        {values, R"({" 7":1,"+8":2,"2147483648":3,"0x9":4})", R"({"7":1.0,"8":2.0})"},
        {values, "null", "{}"},
        {values, "[1,2]", "{}"},
        {values, "3", "{}"},
        {version, R"("v1.2")", R"("v1.2")"},
        {version, "null", R"("")"},
        {task, sampleTaskText, sampleTaskText},
        {task, R"({"startDate":"2018-3-7T9:5:59Z","id":1})",
         R"({"enabled":false,"id":1,"maxWorkMinute":0,"repeat":0,"startDate":"2018-03-07T09:05:00Z","task":""})"},
        {task, R"({"startDate":"2018-03-07T09:05:00.000Z","id":1,"task":"t"})",
         R"({"enabled":false,"id":1,"maxWorkMinute":0,"repeat":0,"startDate":"0000-00-00T00:00:00Z","task":"t"})"},
        {task, R"({"startDate":"2018-03-07T09:05:00+01:00","repeat":2})",
         R"({"enabled":false,"id":0,"maxWorkMinute":0,"repeat":2,"startDate":"0000-00-00T00:00:00Z","task":""})"},
        {task, R"({"startDate":"2018-00-07T09:05:00Z"})",
         R"({"enabled":false,"id":0,"maxWorkMinute":0,"repeat":0,"startDate":"0000-00-00T00:00:00Z","task":""})"},
        {task, R"({"startDate":"2018-03-07t09:05:00Z"})",
         R"({"enabled":false,"id":0,"maxWorkMinute":0,"repeat":0,"startDate":"0000-00-00T00:00:00Z","task":""})"},
        {task, R"({"startDate":"","enabled":true})",
         R"({"enabled":true,"id":0,"maxWorkMinute":0,"repeat":0,"startDate":"0000-00-00T00:00:00Z","task":""})"},
        {task, R"({"startDate":"2018-03-07T09:05:00Zjunk"})",
         R"({"enabled":false,"id":0,"maxWorkMinute":0,"repeat":0,"startDate":"2018-03-07T09:05:00Z","task":""})"},
        {tasks, "null", "[]"},
        {tasks, std::string("[") + sampleTaskText + "]", std::string("[") + sampleTaskText + "]"},
        {path, R"({"path_points":[[1.5,2],[3,4.25]]})", R"({"path_points":[[1.5,2.0],[3.0,4.25]]})"},
        {path, "{}", R"({"path_points":null})"},
        {path, R"({"path_points":7})", R"({"path_points":null})"},
    };
    for (const RoundTrip& c : cases)
        EXPECT_EQ(c.expected, c.reread(c.text)) << c.text;
}

TEST(RestConverters, ValuesOfTheWrongKindFailTheWholeReply)
{
    const struct
    {
        std::function<std::string(const std::string&)> reread;
        const char* text;
    } cases[] = {
        {&reread<Line>, "7"},
        {&reread<Line>, "[1]"},
        {&reread<Line>, R"({"startp":7})"},
        {&reread<Line>, R"({"id":"3"})"},
        {&reread<Line>, R"({"id":4294967295})"},
        {&reread<Line>, R"({"endp":{"x":"1"}})"},
        {&reread<std::vector<Line>>, R"([{"id":1},7])"},
        {&reread<std::vector<Line>>, R"({"a":1})"},
        {&reread<ImpactSensorValue>, R"("0.5")"},
        {&reread<ImpactSensorValue>, "[0.5]"},
        {&reread<SensorValues>, R"({"1":{"value":2}})"},
        {&reread<SensorValues>, R"({"1":"2"})"},
        {&reread<objects::TessaroVtmVersionInfo>, "1.5"},
        {&reread<objects::TessaroVtmVersionInfo>, R"(["v"])"},
        {&reread<objects::ScheduledTask>, "3"},
        {&reread<objects::ScheduledTask>, R"({"startDate":20180307})"},
        {&reread<objects::ScheduledTask>, R"({"task":5})"},
        {&reread<objects::ScheduledTask>, R"({"id":"1"})"},
        {&reread<std::vector<objects::ScheduledTask>>, R"([{},"t"])"},
        {&reread<Path>, "[]"},
        {&reread<Path>, R"({"path_points":[[1]]})"},
    };
    for (const auto& c : cases)
        EXPECT_THROW(c.reread(c.text), std::runtime_error) << c.text;
}

} // namespace
