#pragma once

#include <cstdarg>
#include <string>

#include <boost/thread/mutex.hpp>

#include <kova/system/util/format_attribute.h>
#include <kova/system/util/log_entry.h>
#include <kova/system/util/log_level.h>

namespace kova { namespace system { namespace util {

// A named source of log lines, usually one long-lived object per source file. Each call
// holds the logger's mutex while it formats and dispatches, so lines of one logger never
// interleave. Logging never throws.
class Logger
{
public:
    explicit Logger(const std::string& channel);
    ~Logger();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    std::string getChannel() const;
    void setChannel(const std::string& channel);

    void log(int level, const char* format, ...) KOVA_PRINTF_FORMAT(3, 4);
    void debug(const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);
    void info(const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);
    void warn(const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);
    void error(const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);
    void fatal(const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);

    // The same with a `va_list` (nothing else binds to these).
    template <typename VaList, detail::IfVaList<VaList> = 0>
    void log(int level, const char* format, VaList args) { logv(level, format, args); }
    template <typename VaList, detail::IfVaList<VaList> = 0>
    void debug(const char* format, VaList args) { logv(log_level::debug, format, args); }
    template <typename VaList, detail::IfVaList<VaList> = 0>
    void info(const char* format, VaList args) { logv(log_level::info, format, args); }
    template <typename VaList, detail::IfVaList<VaList> = 0>
    void warn(const char* format, VaList args) { logv(log_level::warn, format, args); }
    template <typename VaList, detail::IfVaList<VaList> = 0>
    void error(const char* format, VaList args) { logv(log_level::error, format, args); }
    template <typename VaList, detail::IfVaList<VaList> = 0>
    void fatal(const char* format, VaList args) { logv(log_level::fatal, format, args); }

private:
    void logv(int level, const char* format, va_list args);

    mutable boost::mutex mutex_;
    std::string channel_;
};

}}} // namespace kova::system::util
