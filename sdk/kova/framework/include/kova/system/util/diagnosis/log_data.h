#pragma once

#include <string>

namespace kova { namespace system { namespace util { namespace diagnosis {

// One log line as published on a diagnosis topic.
struct LogData
{
    std::string logSource;  // the channel
    int logLevel = 0;       // the level (log_level)
    std::string logMessage; // the formatted message
};

inline bool operator==(const LogData& a, const LogData& b)
{
    return a.logSource == b.logSource && a.logLevel == b.logLevel && a.logMessage == b.logMessage;
}

}}}} // namespace kova::system::util::diagnosis
