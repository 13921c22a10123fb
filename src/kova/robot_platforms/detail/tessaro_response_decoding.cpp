#include <kova/robot_platforms/detail/tessaro_response_decoding.h>

#include <kova/json/json_reading.h>

namespace kova { namespace robot_platforms { namespace detail {

template <>
bool readResult<bool>(const Json::Value& result)
{
    return json::readInt(json::member(result, "code")) != 0;
}

template <>
std::map<int, features::impact_sensor::ImpactSensorValue>
readResult<std::map<int, features::impact_sensor::ImpactSensorValue>>(const Json::Value& result)
{
    if (!result.isNull() && !result.isObject())
        throw json::JsonTypeError("sensor values are not a JSON object");
    return json::fromJson<std::map<int, features::impact_sensor::ImpactSensorValue>>(result);
}

}}} // namespace kova::robot_platforms::detail
