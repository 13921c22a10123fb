/*
 * Writes and reads the JSON forms of the types whose REST form is specialised. Compound forms are
 * built from smaller ones through rest::toJson and readMember, so a line takes its points from the
 * point's converter and a sensor map its entries from the sensor value's. Members of the wrong
 * kind throw out of the whole read, while unusable sensor names and start dates are passed over
 * silently.
 */
#include <kova/robot_platforms/detail/rest/rest_converters.h>

#include <kova/json/json_reading.h>
#include <kova/robot_platforms/detail/rest/strptime.h>
#include <kova/system/util/string_utils.h>

#include <boost/format.hpp>

#include <ctime>
#include <string>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

namespace {

using features::impact_sensor::ImpactSensorValue;
using objects::ScheduledTask;
using objects::TessaroVtmVersionInfo;

// Goes through rest::fromJson and not straight to the protocol's converter, so that a REST
// specialisation of T applies.
template <class T>
T readMember(const Json::Value& object, const char* key)
{
    return rest::fromJson<T>(json::member(object, key));
}

std::string startDate(const ScheduledTask& task)
{
    // Zero padding fixes the widths: 2024, 3, 7, 9 and 5 give "2024-03-07T09:05:00Z". The fields
    // are written as they stand, with no time zone conversion, and the seconds are a literal 00.
    return (boost::format("%1$04d-%2$02d-%3$02dT%4$02d:%5$02d:00Z") % task.year % task.month % task.day %
            task.hour % task.minute)
        .str();
}

void readStartDate(const std::string& text, ScheduledTask& task)
{
    std::tm tm = std::tm();
    // Parsing fills the local tm, so a text that fails halfway leaves the task's date fields as
    // they were and not half replaced.
    if (!rest::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm))
        return;
    task.hour = tm.tm_hour;
    task.minute = tm.tm_min;
    // std::tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2 and is
    // stored as 2024 and 3. Parsed seconds are dropped, so 09:05:30 becomes 9 and 5.
    task.year = tm.tm_year + 1900;
    task.month = tm.tm_mon + 1;
    task.day = tm.tm_mday;
}

} // namespace

Json::Value RestConverter<core::Point>::toJson(const core::Point& value)
{
    // Starts as null; jsoncpp turns it into an object when the first member is assigned.
    Json::Value result;
    result["x"] = json::writeFloat(value.x());
    result["y"] = json::writeFloat(value.y());
    return result;
}

core::Point RestConverter<core::Point>::fromJson(const Json::Value& value)
{
    return core::Point(json::readFloat(json::member(value, "x")), json::readFloat(json::member(value, "y")));
}

Json::Value RestConverter<core::Line>::toJson(const core::Line& value)
{
    Json::Value result;
    result["id"] = Json::Value(value.segmentId());
    result["startp"] = rest::toJson(value.startP());
    result["endp"] = rest::toJson(value.endP());
    return result;
}

core::Line RestConverter<core::Line>::fromJson(const Json::Value& value)
{
    const std::int32_t id = json::readInt(json::member(value, "id"));
    return core::Line(readMember<core::Point>(value, "startp"), readMember<core::Point>(value, "endp"), id);
}

Json::Value RestConverter<ImpactSensorValue>::toJson(const ImpactSensorValue& value)
{
    return json::writeFloat(value.value);
}

ImpactSensorValue RestConverter<ImpactSensorValue>::fromJson(const Json::Value& value)
{
    ImpactSensorValue result;
    result.value = json::readFloat(value);
    return result;
}

Json::Value RestConverter<std::map<int, ImpactSensorValue>>::toJson(const std::map<int, ImpactSensorValue>& value)
{
    // Made an object from the start, so that an empty map is written as {}; a default Json::Value
    // would stay null.
    Json::Value result(Json::objectValue);
    for (const auto& entry : value)
        result[system::util::toString(entry.first)] = rest::toJson(entry.second);
    return result;
}

std::map<int, ImpactSensorValue> RestConverter<std::map<int, ImpactSensorValue>>::fromJson(const Json::Value& value)
{
    std::map<int, ImpactSensorValue> result;
    if (!value.isObject())
        return result;
    for (auto it = value.begin(); it != value.end(); ++it) {
        int id = 0;
        // Assigning, not inserting, lets a later name replace an earlier one: "01" sorts before
        // "1", so the value under "1" stays. Skipping covers names alone; a value of the wrong
        // kind under a good name still throws and the whole map is lost.
        if (system::util::fromString(it.name(), id, 10))
            result[id] = rest::fromJson<ImpactSensorValue>(*it);
    }
    return result;
}

Json::Value RestConverter<TessaroVtmVersionInfo>::toJson(const TessaroVtmVersionInfo& value)
{
    return Json::Value(value.vtm_version);
}

TessaroVtmVersionInfo RestConverter<TessaroVtmVersionInfo>::fromJson(const Json::Value& value)
{
    TessaroVtmVersionInfo result;
    result.vtm_version = json::readString(value);
    return result;
}

Json::Value RestConverter<ScheduledTask>::toJson(const ScheduledTask& value)
{
    Json::Value result;
    result["id"] = value.id;
    result["startDate"] = startDate(value);
    result["enabled"] = value.enabled;
    result["repeat"] = value.repeat;
    result["task"] = value.task;
    result["maxWorkMinute"] = value.maxWorkMinute;
    return result;
}

ScheduledTask RestConverter<ScheduledTask>::fromJson(const Json::Value& value)
{
    ScheduledTask result;
    result.id = json::readInt(json::member(value, "id"));
    result.enabled = json::readBool(json::member(value, "enabled"));
    result.task = json::readString(json::member(value, "task"));
    result.repeat = json::readInt(json::member(value, "repeat"));
    result.maxWorkMinute = json::readInt(json::member(value, "maxWorkMinute"));
    // Text that is not a date costs the date fields alone; the members read above are kept.
    readStartDate(json::readString(json::member(value, "startDate")), result);
    return result;
}

}}}} // namespace kova::robot_platforms::detail::rest
