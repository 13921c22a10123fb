#pragma once

#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// One file appender of a LogConfig.
struct FileLogAppenderConfig
{
    int level = 0;                   // minimum level
    std::vector<std::string> ignore; // ignored channel patterns
    std::vector<std::string> force;  // forced channel patterns
    std::string path;                // the log file, truncated when opened
};

// One diagnosis publisher appender of a LogConfig.
struct DiagnosisPublisherLogAppenderConfig
{
    int level = 0;                   // minimum level
    std::vector<std::string> ignore; // ignored channel patterns
    std::vector<std::string> force;  // forced channel patterns
    std::string name;                // the diagnosis topic the lines go to
};

// What LogManager::configure builds: the manager's own filter, one console appender,
// and the file and diagnosis publisher appenders in order.
struct LogConfig
{
    int minLevel = 0;                 // manager filter: minimum level
    std::vector<std::string> ignore;  // manager filter: ignored channel patterns
    std::vector<std::string> force;   // manager filter: forced channel patterns
    int consoleLevel = 0;             // console appender: minimum level
    std::vector<std::string> consoleIgnore;
    std::vector<std::string> consoleForce;
    std::vector<FileLogAppenderConfig> files;
    std::vector<DiagnosisPublisherLogAppenderConfig> diagnosisPublishers;
};

}}} // namespace kova::system::util
