#include <kova/json/log_data_converters.h>

namespace kova { namespace json {

using system::util::diagnosis::LogData;

Json::Value JsonConverter<LogData>::toJson(const LogData& record)
{
    Json::Value result;
    result["logSource"] = record.logSource;
    result["logLevel"] = record.logLevel;
    result["logMessage"] = record.logMessage;
    return result;
}

LogData JsonConverter<LogData>::fromJson(const Json::Value& value)
{
    LogData record;
    record.logSource = readMember<std::string>(value, "logSource");
    record.logLevel = readMember<int>(value, "logLevel");
    record.logMessage = readMember<std::string>(value, "logMessage");
    return record;
}

}} // namespace kova::json
