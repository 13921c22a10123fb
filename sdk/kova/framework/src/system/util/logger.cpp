#include <kova/system/util/logger.h>

#include <boost/thread/lock_guard.hpp>

namespace kova { namespace system { namespace util {

Logger::Logger(const std::string& channel) : channel_(channel) {}

Logger::~Logger() = default;

std::string Logger::getChannel() const
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    return channel_;
}

void Logger::setChannel(const std::string& channel)
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    channel_ = channel;
}

void Logger::logv(int level, const char* format, va_list args)
{
    // A line every appender drops needs neither the channel nor the lock.
    if (detail::defaultManagerDrops(level))
        return;
    try {
        boost::lock_guard<boost::mutex> lock(mutex_);
        detail::logv(channel_.c_str(), level, format, args);
    } catch (const std::exception&) {
        // Logging never throws into its caller.
    }
}

#define KOVA_LOGGER_FORWARD(level, format)  \
    do {                                    \
        va_list args;                       \
        va_start(args, format);             \
        logv(level, format, args);          \
        va_end(args);                       \
    } while (0)

void Logger::log(int level, const char* format, ...)
{
    KOVA_LOGGER_FORWARD(level, format);
}

void Logger::debug(const char* format, ...)
{
    KOVA_LOGGER_FORWARD(log_level::debug, format);
}

void Logger::info(const char* format, ...)
{
    KOVA_LOGGER_FORWARD(log_level::info, format);
}

void Logger::warn(const char* format, ...)
{
    KOVA_LOGGER_FORWARD(log_level::warn, format);
}

void Logger::error(const char* format, ...)
{
    KOVA_LOGGER_FORWARD(log_level::error, format);
}

void Logger::fatal(const char* format, ...)
{
    KOVA_LOGGER_FORWARD(log_level::fatal, format);
}

}}} // namespace kova::system::util
