/*
 * Translates five record types to and from JSON, one toJson and fromJson pair per type. The two
 * halves of a pair share no table of names, so a key changed in one of them alone breaks the round
 * trip. Fields keep their unit on the way, except the board temperature, which travels in tenths.
 * Timestamps and unsigned numbers are written through helpers, and reading names the exact integer
 * type wanted.
 */
#include <kova/robot_platforms/objects/protocol_record_converters.h>

#include <algorithm>
#include <limits>

namespace kova { namespace json {

using namespace kova::robot_platforms::detail::objects;

Json::Value JsonConverter<MoveActionInfo>::toJson(const MoveActionInfo& value)
{
    // A default Json::Value is null and becomes an object at the first keyed write, so no explicit
    // object type is needed here or in the other writers.
    Json::Value result;
    result["timestamp"] = writeTimestamp(value.timestamp);
    result["id"] = writeUnsigned(value.id);
    result["action_name"] = value.action_name;
    result["action_type"] = value.action_type;
    return result;
}

MoveActionInfo JsonConverter<MoveActionInfo>::fromJson(const Json::Value& value)
{
    MoveActionInfo result;
    result.timestamp = readMember<std::int64_t>(value, "timestamp");
    result.id = readMember<std::uint32_t>(value, "id");
    result.action_name = readMember<std::string>(value, "action_name");
    // Carried as a bare number with no range check here, so a value that this side has no meaning
    // for still survives a round trip.
    result.action_type = readMember<int>(value, "action_type");
    return result;
}

Json::Value JsonConverter<SystemResourceInfo>::toJson(const SystemResourceInfo& value)
{
    Json::Value result;
    result["battery_percentage"] = value.battery_percentage;
    // Tenths of a degree; a temperature too large for them is clamped rather than wrapped.
    const long long tenths = static_cast<long long>(value.board_temperature) * 10;
    // Held as long long, the type of `tenths`, because std::min and std::max deduce one type from
    // both arguments.
    const long long low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    // 42 is written as 420. 300000000 would need 3000000000 tenths, which no 32-bit int holds, so
    // 2147483647 goes out and reads back as 214748364.
    result["board_temperature10"] = static_cast<int>(std::max(low, std::min(high, tenths)));
    result["is_charging"] = value.is_charging;
    result["dcin_connected"] = value.dcin_connected;
    result["on_dock"] = value.on_dock;
    return result;
}

SystemResourceInfo JsonConverter<SystemResourceInfo>::fromJson(const Json::Value& value)
{
    SystemResourceInfo result;
    result.battery_percentage = readMember<int>(value, "battery_percentage");
    // Undoes the scaling of toJson with an integer division, which drops the tenths toward zero:
    // 425 gives 42 and -425 gives -42.
    result.board_temperature = readMember<int>(value, "board_temperature10") / 10;
    result.is_charging = readMember<bool>(value, "is_charging");
    result.dcin_connected = readMember<bool>(value, "dcin_connected");
    result.on_dock = readMember<bool>(value, "on_dock");
    return result;
}

Json::Value JsonConverter<TessaroVtmVersionInfo>::toJson(const TessaroVtmVersionInfo& value)
{
    Json::Value result;
    result["vtm_version"] = value.vtm_version;
    result["timestamp"] = writeTimestamp(value.timestamp);
    return result;
}

TessaroVtmVersionInfo JsonConverter<TessaroVtmVersionInfo>::fromJson(const Json::Value& value)
{
    TessaroVtmVersionInfo result;
    result.vtm_version = readMember<std::string>(value, "vtm_version");
    result.timestamp = readMember<std::int64_t>(value, "timestamp");
    return result;
}

Json::Value JsonConverter<UpdateInfo>::toJson(const UpdateInfo& value)
{
    Json::Value result;
    result["current_version"] = value.current_version;
    result["new_version"] = value.new_version;
    result["new_version_change_log"] = value.new_version_change_log;
    result["new_version_release_date"] = value.new_version_release_date;
    return result;
}

UpdateInfo JsonConverter<UpdateInfo>::fromJson(const Json::Value& value)
{
    UpdateInfo result;
    result.current_version = readMember<std::string>(value, "current_version");
    result.new_version = readMember<std::string>(value, "new_version");
    result.new_version_change_log = readMember<std::string>(value, "new_version_change_log");
    result.new_version_release_date = readMember<std::string>(value, "new_version_release_date");
    return result;
}

Json::Value JsonConverter<UpdateProgress>::toJson(const UpdateProgress& value)
{
    Json::Value result;
    result["current_step"] = value.current_step;
    result["current_step_name"] = value.current_step_name;
    // The key must stay spelled exactly as fromJson reads it; respelling it also changes what the
    // other end of the exchange has to look for.
    result["current_step_progess"] = writeUnsigned(value.current_step_progess);
    result["total_steps"] = writeUnsigned(value.total_steps);
    result["status"] = value.status;
    return result;
}

UpdateProgress JsonConverter<UpdateProgress>::fromJson(const Json::Value& value)
{
    UpdateProgress result;
    result.current_step = readMember<int>(value, "current_step");
    result.current_step_name = readMember<std::string>(value, "current_step_name");
    result.current_step_progess = readMember<std::uint32_t>(value, "current_step_progess");
    result.total_steps = readMember<std::uint32_t>(value, "total_steps");
    result.status = readMember<int>(value, "status");
    return result;
}

}} // namespace kova::json
