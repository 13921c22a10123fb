#pragma once

// The payload forms of the REST road. `rest::toJson<T>` and `rest::fromJson<T>` reach T's
// form through `RestConverter<T>`: the controller protocol's form (json::JsonConverter<T>)
// unless specialised below. Readers follow the rules of kova/json/json_reading.h: a missing
// member reads as null, and a value of the wrong kind throws std::runtime_error.

#include <kova/core/line.h>
#include <kova/core/point.h>
#include <kova/features/impact_sensor/impact_sensor_value.h>
#include <kova/json/json_converter.h>
#include <kova/json/json_reading.h>
#include <kova/robot_platforms/objects/scheduled_task.h>
#include <kova/robot_platforms/objects/tessaro_vtm_version_info.h>

#include <json/value.h>

#include <map>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

template <class T>
struct RestConverter : json::JsonConverter<T>
{
};

template <class T>
Json::Value toJson(const T& value)
{
    return RestConverter<T>::toJson(value);
}

template <class T>
T fromJson(const Json::Value& value)
{
    return RestConverter<T>::fromJson(value);
}

// Lists: an array of the elements' REST forms, in list order (an empty list is an empty
// array); read with the list rule, so null, scalars and {} give an empty list.
template <class T>
struct RestListConverter
{
    static Json::Value toJson(const std::vector<T>& values)
    {
        Json::Value result(Json::arrayValue);
        for (const T& value : values)
            result.append(rest::toJson(value));
        return result;
    }

    static std::vector<T> fromJson(const Json::Value& value)
    {
        const Json::ArrayIndex size = json::listSize(value);
        std::vector<T> result;
        result.reserve(size);
        for (Json::ArrayIndex i = 0; i < size; ++i)
            result.push_back(rest::fromJson<T>(value[i]));
        return result;
    }
};

#define KOVA_REST_CONVERTER(...)                                         \
    template <>                                                          \
    struct RestConverter<__VA_ARGS__>                                    \
    {                                                                    \
        static Json::Value toJson(const __VA_ARGS__& value);             \
        static __VA_ARGS__ fromJson(const Json::Value& value);           \
    };

// {"x": real, "y": real}
KOVA_REST_CONVERTER(core::Point)
// {"id": int holding the segment id's 32 bits, "startp": point, "endp": point}
KOVA_REST_CONVERTER(core::Line)
template <>
struct RestConverter<std::vector<core::Line>> : RestListConverter<core::Line>
{
};
// The bare real of the value; the time is not carried and reads as 0.
KOVA_REST_CONVERTER(features::impact_sensor::ImpactSensorValue)
// An object with one bare value per sensor, named by the id in decimal. Read from an object
// (null counts as empty; any other value gives no entries), skipping names that are not
// whole decimal ints; of names giving the same id ("1", "01") the last in name order wins.
KOVA_REST_CONVERTER(std::map<int, features::impact_sensor::ImpactSensorValue>)
// The bare string of `vtm_version`; the time stamp is not carried and reads as 0.
KOVA_REST_CONVERTER(objects::TessaroVtmVersionInfo)
// {"id", "startDate": "YYYY-MM-DDTHH:MM:00Z", "enabled", "repeat", "task", "maxWorkMinute"}.
// A start date that does not read as "%Y-%m-%dT%H:%M:%SZ" leaves the date fields 0.
KOVA_REST_CONVERTER(objects::ScheduledTask)
template <>
struct RestConverter<std::vector<objects::ScheduledTask>> : RestListConverter<objects::ScheduledTask>
{
};

#undef KOVA_REST_CONVERTER

// Paths travel in the protocol's form, {"path_points": point list}.

}}}} // namespace kova::robot_platforms::detail::rest
