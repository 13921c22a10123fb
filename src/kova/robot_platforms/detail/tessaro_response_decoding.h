#pragma once

#include <kova/features/impact_sensor/impact_sensor_value.h>
#include <kova/json/core_value_converters.h>
#include <kova/json/impact_sensor_converters.h>
#include <kova/json/json_converter.h>
#include <kova/json/location_provider_converters.h>
#include <kova/json/map_converters.h>
#include <kova/json/motion_planner_converters.h>
#include <kova/json/system_resource_converters.h>
#include <kova/robot_platforms/objects/protocol_record_converters.h>

#include <boost/function.hpp>
#include <boost/system/error_code.hpp>
#include <json/value.h>

#include <exception>
#include <map>
#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

// Reads the "result" of a controller reply as the result type T of a client operation,
// taking the result over: it is released before this returns, and a JSON value result is
// moved, not copied. Every type reads through its JSON converter, except those specialised
// below. Throws an exception derived from std::exception when the result cannot be read as T.
template <class T>
T readResult(Json::Value&& result)
{
    const Json::Value taken(std::move(result));
    return json::fromJson<T>(taken);
}

// The result itself.
template <>
inline Json::Value readResult<Json::Value>(Json::Value&& result)
{
    return std::move(result);
}

// The member "code" of the result as a signed 32-bit integer, non-zero meaning true.
template <>
bool readResult<bool>(Json::Value&& result);

// The code of a reply whose result cannot be decoded: invalid argument, generic category.
inline boost::system::error_code decodingFailure()
{
    return boost::system::error_code(22, boost::system::generic_category());
}

// Calls `handler` exactly once: with (code, T()) when the request failed, with
// (decodingFailure(), T()) when its result cannot be read, else with (code, the value).
// A result that is read is taken over and released before the handler runs; the value
// moves on to the handler. An exception of the handler itself passes out and never leads
// to a second call.
template <class T>
void decodeResult(const boost::function<void(const boost::system::error_code&, T)>& handler,
                  const boost::system::error_code& code, Json::Value&& result)
{
    if (code.value() != 0) {
        handler(code, T());
        return;
    }
    T value = T();
    try {
        value = readResult<T>(std::move(result));
    } catch (const std::exception&) {
        handler(decodingFailure(), T());
        return;
    }
    handler(code, std::move(value));
}

// Operations without a result: the code alone; the result is not read.
inline void decodeResult(const boost::function<void(const boost::system::error_code&)>& handler,
                         const boost::system::error_code& code, Json::Value&& /*result*/)
{
    handler(code);
}

// Sensor values keyed by id: a null result holds no values; a result of any other kind
// that is not an object is a decoding failure, not an empty map.
template <>
std::map<int, features::impact_sensor::ImpactSensorValue>
readResult<std::map<int, features::impact_sensor::ImpactSensorValue>>(Json::Value&& result);

}}} // namespace kova::robot_platforms::detail
