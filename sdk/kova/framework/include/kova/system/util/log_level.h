#pragma once

namespace kova { namespace system { namespace util {

// Log levels are plain ints; these name the five the library uses.
namespace log_level {
constexpr int debug = 0;
constexpr int info = 1;
constexpr int warn = 2;
constexpr int error = 3;
constexpr int fatal = 4;
} // namespace log_level

// The four-letter tag of a level in a log line: "DBUG", "INFO", "WARN", "ERRO", "FATL".
// Any other value, negative ones included, is tagged "DBUG".
const char* logLevelTag(int level);

}}} // namespace kova::system::util
