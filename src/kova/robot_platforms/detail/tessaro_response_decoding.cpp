#include <kova/robot_platforms/detail/tessaro_response_decoding.h>

#include <kova/json/json_reading.h>

#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

template <>
bool readResult<bool>(Json::Value&& result)
{
    const Json::Value taken(std::move(result));
    return json::readInt(json::member(taken, "code")) != 0;
}

template <>
std::map<int, features::impact_sensor::ImpactSensorValue>
readResult<std::map<int, features::impact_sensor::ImpactSensorValue>>(Json::Value&& result)
{
    const Json::Value taken(std::move(result));
    if (!taken.isNull() && !taken.isObject())
        throw json::JsonTypeError("sensor values are not a JSON object");
    return json::fromJson<std::map<int, features::impact_sensor::ImpactSensorValue>>(taken);
}

}}} // namespace kova::robot_platforms::detail
