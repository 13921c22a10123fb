#include <kova/json/motion_planner_converters.h>

namespace kova { namespace json {

using namespace kova::features::motion_planner;

namespace {

// Names of the move-option flag bits, bit 0 first.
const char* const moveOptionFlagNames[] = {
    "appending", "milestone", "no_smooth", "key_points", "precise", "with_yaw", "return_unreachable_directly",
};
const int moveOptionFlagCount = sizeof(moveOptionFlagNames) / sizeof(moveOptionFlagNames[0]);

int flagOfName(const std::string& name)
{
    for (int bit = 0; bit < moveOptionFlagCount; ++bit)
        if (name == moveOptionFlagNames[bit])
            return 1 << bit;
    return 0;
}

} // namespace

Json::Value JsonConverter<core::Direction>::toJson(const core::Direction& value)
{
    return Json::Value(value.direction());
}

core::Direction JsonConverter<core::Direction>::fromJson(const Json::Value& value)
{
    return core::Direction(readInt(value));
}

Json::Value JsonConverter<core::ActionStatus>::toJson(const core::ActionStatus& value)
{
    Json::Value result;
    result["code"] = static_cast<int>(value);
    return result;
}

core::ActionStatus JsonConverter<core::ActionStatus>::fromJson(const Json::Value& value)
{
    return static_cast<core::ActionStatus>(readMember<int>(value, "code"));
}

Json::Value JsonConverter<Path>::toJson(const Path& value)
{
    Json::Value result;
    result["path_points"] = kova::json::toJson(value ? value.getPoints() : std::vector<core::Location>());
    return result;
}

Path JsonConverter<Path>::fromJson(const Json::Value& value)
{
    return Path(readMember<std::vector<core::Location>>(value, "path_points"));
}

Json::Value JsonConverter<MoveOptions>::toJson(const MoveOptions& value)
{
    Json::Value result;
    Json::Value flags(Json::arrayValue);
    for (int bit = 0; bit < moveOptionFlagCount; ++bit)
        if (value.flags & (1 << bit))
            flags.append(moveOptionFlagNames[bit]);
    result["flags"] = flags;
    if (value.speed_ratio)
        result["speed_ratio"] = *value.speed_ratio;
    return result;
}

MoveOptions JsonConverter<MoveOptions>::fromJson(const Json::Value& value)
{
    MoveOptions result;
    const Json::Value& flags = member(value, "flags");
    if (flags.isArray())
        for (const Json::Value& name : flags)
            if (name.isString())
                result.flags |= flagOfName(name.asString());
    const Json::Value& speedRatio = member(value, "speed_ratio");
    if (isNumberOrBool(speedRatio))
        result.speed_ratio = readDouble(speedRatio);
    return result;
}

Json::Value JsonConverter<RecoverLocalizationOptions>::toJson(const RecoverLocalizationOptions& value)
{
    Json::Value result;
    if (value.max_recover_time)
        result["max_recover_time"] = *value.max_recover_time;
    return result;
}

RecoverLocalizationOptions JsonConverter<RecoverLocalizationOptions>::fromJson(const Json::Value& value)
{
    RecoverLocalizationOptions result;
    const Json::Value& maxRecoverTime = member(value, "max_recover_time");
    if (isNumberOrBool(maxRecoverTime))
        result.max_recover_time = readInt(maxRecoverTime);
    return result;
}

}} // namespace kova::json
