#pragma once

// Records in the form the controller sends and receives them, for fake answers and
// expected arguments.

#include <kova/features/location_provider/map.h>

#include <json/value.h>

#include <string>

namespace kova_test {

// {"timestamp","id","action_name","action_type"}: an action the controller started.
Json::Value actionRecord(unsigned int id, const std::string& name, int type);

// {key: value, "usage": usage}: the arguments of an artifact command.
Json::Value withUsage(const char* key, const Json::Value& value, const char* usage);

// {"type","kind","partially","map"} with the map's own form.
Json::Value mapPackageRecord(const kova::features::location_provider::Map& map, int type, int kind, bool partially);

} // namespace kova_test
