#pragma once

#include <cstdarg>
#include <type_traits>

#include <kova/system/util/format_attribute.h>
#include <kova/system/util/log_level.h>
#include <kova/system/util/log_entry.h>
#include <kova/system/util/logger.h>

namespace kova { namespace system { namespace util {

// Free logging functions: they log on the given channel through the default LogManager.
// A line is formatted (printf rules, cut to 65535 characters) only when the manager lets
// it through. Logging never throws; after the default manager is gone at process exit,
// lines are dropped.
//
// The forms that take a `va_list` accept nothing else, so a literal 0 passed as a format
// argument still goes to the variable-argument form.

void log(const char* channel, int level, const char* format, ...) KOVA_PRINTF_FORMAT(3, 4);
void debug(const char* channel, const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);
void info(const char* channel, const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);
void warn(const char* channel, const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);
void error(const char* channel, const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);
void fatal(const char* channel, const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);

template <typename VaList, detail::IfVaList<VaList> = 0>
void log(const char* channel, int level, const char* format, VaList args)
{
    detail::logv(channel, level, format, args);
}

template <typename VaList, detail::IfVaList<VaList> = 0>
void debug(const char* channel, const char* format, VaList args)
{
    detail::logv(channel, log_level::debug, format, args);
}

template <typename VaList, detail::IfVaList<VaList> = 0>
void info(const char* channel, const char* format, VaList args)
{
    detail::logv(channel, log_level::info, format, args);
}

template <typename VaList, detail::IfVaList<VaList> = 0>
void warn(const char* channel, const char* format, VaList args)
{
    detail::logv(channel, log_level::warn, format, args);
}

template <typename VaList, detail::IfVaList<VaList> = 0>
void error(const char* channel, const char* format, VaList args)
{
    detail::logv(channel, log_level::error, format, args);
}

template <typename VaList, detail::IfVaList<VaList> = 0>
void fatal(const char* channel, const char* format, VaList args)
{
    detail::logv(channel, log_level::fatal, format, args);
}

}}} // namespace kova::system::util
