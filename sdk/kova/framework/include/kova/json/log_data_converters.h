#pragma once

#include <kova/json/json_converter.h>
#include <kova/system/util/diagnosis/log_data.h>

namespace kova { namespace json {

// {"logSource": string, "logLevel": int, "logMessage": string}.
template <>
struct JsonConverter<system::util::diagnosis::LogData>
{
    static Json::Value toJson(const system::util::diagnosis::LogData& record);
    static system::util::diagnosis::LogData fromJson(const Json::Value& value);
};

}} // namespace kova::json
