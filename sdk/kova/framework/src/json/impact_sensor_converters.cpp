#include <kova/json/impact_sensor_converters.h>

#include <kova/system/util/string_utils.h>

namespace kova { namespace json {

using namespace kova::features::impact_sensor;

Json::Value JsonConverter<ImpactSensorInfo>::toJson(const ImpactSensorInfo& value)
{
    Json::Value result;
    result["id"] = value.id;
    result["pose"] = kova::json::toJson(value.pose);
    result["type"] = value.type;
    result["kind"] = value.kind;
    result["refreshFreq"] = writeFloat(value.refreshFreq);
    return result;
}

ImpactSensorInfo JsonConverter<ImpactSensorInfo>::fromJson(const Json::Value& value)
{
    ImpactSensorInfo result;
    result.id = readMember<int>(value, "id");
    result.pose = readMember<core::Pose>(value, "pose");
    result.type = readMember<int>(value, "type");
    if (hasMember(value, "kind"))
        result.kind = readMember<int>(value, "kind");
    else
        result.kind = result.type != 0 ? 2 : 0;
    result.refreshFreq = readMember<float>(value, "refreshFreq");
    return result;
}

Json::Value JsonConverter<ImpactSensorValue>::toJson(const ImpactSensorValue& value)
{
    Json::Value result;
    result["time"] = writeUnsigned(value.time);
    result["value"] = writeFloat(value.value);
    return result;
}

ImpactSensorValue JsonConverter<ImpactSensorValue>::fromJson(const Json::Value& value)
{
    ImpactSensorValue result;
    result.time = readMember<std::uint32_t>(value, "time");
    result.value = readMember<float>(value, "value");
    return result;
}

Json::Value JsonConverter<std::map<int, ImpactSensorValue>>::toJson(const std::map<int, ImpactSensorValue>& value)
{
    Json::Value result;
    for (const auto& entry : value)
        result[system::util::toString(entry.first)] = kova::json::toJson(entry.second);
    return result;
}

std::map<int, ImpactSensorValue> JsonConverter<std::map<int, ImpactSensorValue>>::fromJson(
    const Json::Value& value)
{
    std::map<int, ImpactSensorValue> result;
    if (!value.isObject())
        return result;
    for (auto it = value.begin(); it != value.end(); ++it) {
        int id = 0;
        if (system::util::fromString(it.name(), id, 10))
            result[id] = kova::json::fromJson<ImpactSensorValue>(*it);
    }
    return result;
}

}} // namespace kova::json
