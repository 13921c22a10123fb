#include <kova/system/util/log_appender.h>

#include <kova/system/util/detail/log_level_generation.h>
#include <kova/system/util/log_channel.h>

namespace kova { namespace system { namespace util {

namespace detail {
std::atomic<std::uint32_t> appenderLevelGeneration{0};
}

LogAppender::LogAppender(int minLevel) : minLevel_(minLevel) {}

LogAppender::~LogAppender() = default;

int LogAppender::getLevel() const
{
    return minLevel_.load(std::memory_order_relaxed);
}

void LogAppender::setLevel(int level)
{
    minLevel_.store(level, std::memory_order_relaxed);
    detail::appenderLevelGeneration.fetch_add(1, std::memory_order_acq_rel);
}

bool LogAppender::isFiltered(const std::string& channel, int level) const
{
    return level < getLevel() || channelMatchesAny(channel, ignore_);
}

bool LogAppender::isForced(const std::string& channel) const
{
    return channelMatchesAny(channel, force_);
}

void LogAppender::log(const std::string& channel, int level, const std::string& message)
{
    if (isForced(channel) || !isFiltered(channel, level))
        write(channel, level, message);
}

}}} // namespace kova::system::util
