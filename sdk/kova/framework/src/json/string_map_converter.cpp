#include <kova/json/json_converter.h>

namespace kova { namespace json {

Json::Value JsonConverter<std::map<std::string, std::string>>::toJson(
    const std::map<std::string, std::string>& values)
{
    Json::Value result;
    for (const auto& entry : values)
        result[entry.first] = entry.second;
    return result;
}

std::map<std::string, std::string> JsonConverter<std::map<std::string, std::string>>::fromJson(
    const Json::Value& value)
{
    std::map<std::string, std::string> result;
    if (value.isNull())
        return result;
    if (!value.isObject())
        throw JsonTypeError("a string map must be a JSON object");
    for (auto it = value.begin(); it != value.end(); ++it)
        result[it.name()] = readString(*it);
    return result;
}

}} // namespace kova::json
