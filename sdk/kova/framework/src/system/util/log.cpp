#include <kova/system/util/log.h>

#include <cstdio>
#include <string>

#include <kova/system/util/log_manager.h>

namespace kova { namespace system { namespace util {

namespace detail {

void logv(const char* channel, int level, const char* format, va_list args)
{
    if (format == nullptr || defaultManagerDrops(level))
        return;
    try {
        const boost::shared_ptr<LogManager> manager = LogManager::getDefault();
        if (!manager)
            return;
        const std::string channelText(channel != nullptr ? channel : "");
        if (!manager->isForced(channelText) && manager->isFiltered(channelText, level))
            return;
        char buffer[65536];
        const int length = std::vsnprintf(buffer, sizeof(buffer), format, args);
        buffer[sizeof(buffer) - 1] = '\0';
        if (length < 0)
            buffer[0] = '\0';
        manager->dispatch(channelText, level, std::string(buffer));
    } catch (const std::exception&) {
        // Logging never throws into its caller; a line that cannot be built is dropped.
    }
}

} // namespace detail

#define KOVA_LOG_FORWARD(channel, level, format)       \
    do {                                               \
        va_list args;                                  \
        va_start(args, format);                        \
        detail::logv(channel, level, format, args);    \
        va_end(args);                                  \
    } while (0)

void log(const char* channel, int level, const char* format, ...)
{
    if (detail::defaultManagerDrops(level))
        return;
    KOVA_LOG_FORWARD(channel, level, format);
}

void debug(const char* channel, const char* format, ...)
{
    if (detail::defaultManagerDrops(log_level::debug))
        return;
    KOVA_LOG_FORWARD(channel, log_level::debug, format);
}

void info(const char* channel, const char* format, ...)
{
    if (detail::defaultManagerDrops(log_level::info))
        return;
    KOVA_LOG_FORWARD(channel, log_level::info, format);
}

void warn(const char* channel, const char* format, ...)
{
    if (detail::defaultManagerDrops(log_level::warn))
        return;
    KOVA_LOG_FORWARD(channel, log_level::warn, format);
}

void error(const char* channel, const char* format, ...)
{
    if (detail::defaultManagerDrops(log_level::error))
        return;
    KOVA_LOG_FORWARD(channel, log_level::error, format);
}

void fatal(const char* channel, const char* format, ...)
{
    if (detail::defaultManagerDrops(log_level::fatal))
        return;
    KOVA_LOG_FORWARD(channel, log_level::fatal, format);
}

}}} // namespace kova::system::util
