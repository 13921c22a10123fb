#include "support/controller_records.h"

#include <kova/json/map_converters.h>

namespace kova_test {

Json::Value actionRecord(unsigned int id, const std::string& name, int type)
{
    Json::Value record;
    record["timestamp"] = 1700000000;
    record["id"] = id;
    record["action_name"] = name;
    record["action_type"] = type;
    return record;
}

Json::Value withUsage(const char* key, const Json::Value& value, const char* usage)
{
    Json::Value args;
    args[key] = value;
    args["usage"] = usage;
    return args;
}

Json::Value mapPackageRecord(const kova::features::location_provider::Map& map, int type, int kind, bool partially)
{
    Json::Value package;
    package["type"] = type;
    package["kind"] = kind;
    package["partially"] = partially;
    package["map"] = kova::json::toJson(map);
    return package;
}

} // namespace kova_test
