#pragma once

#include <cstdio>

#include <boost/thread/mutex.hpp>

#include <kova/system/util/log_appender.h>

namespace kova { namespace system { namespace util {

// Prints "[channel] [TAG] message" lines: DEBUG and INFO (levels below 2) on standard
// output, the others on standard error. A stream that is a terminal gets the level's
// colour before the line and the default colour after it; a redirected stream gets
// plain lines.
class ConsoleLogAppender : public LogAppender
{
public:
    explicit ConsoleLogAppender(int minLevel);
    // Writes to `out` and `err` in place of standard output and standard error.
    ConsoleLogAppender(int minLevel, std::FILE* out, std::FILE* err);

    void write(const std::string& channel, int level, const std::string& message) override;

private:
    std::FILE* out_;
    std::FILE* err_;
    boost::mutex mutex_;
};

}}} // namespace kova::system::util
