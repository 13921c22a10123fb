#include <kova/system/util/log_manager.h>

#include <algorithm>
#include <climits>

#include <boost/assert.hpp>
#include <boost/make_shared.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/once.hpp>

#include <kova/system/detail/library_globals.h>
#include <kova/system/util/console_log_appender.h>
#include <kova/system/util/diagnosis_publisher_log_appender.h>
#include <kova/system/util/detail/log_level_generation.h>
#include <kova/system/util/file_log_appender.h>
#include <kova/system/util/log_channel.h>
#include <kova/system/util/log_entry.h>

namespace kova { namespace system { namespace util {

namespace {

std::uint64_t packLevelFilter(std::uint32_t generation, int dropBelow)
{
    return (static_cast<std::uint64_t>(generation) << 32) | static_cast<std::uint32_t>(dropBelow);
}

template <typename Appender, typename Config>
boost::shared_ptr<LogAppender> withLists(const boost::shared_ptr<Appender>& appender,
                                         const Config& config)
{
    appender->ignoreList() = config.ignore;
    appender->forceList() = config.force;
    return appender;
}

// Every appender of `config`, built before any lock of a manager is taken: a file appender
// that cannot open its file logs a warning through the default manager.
LogManager::AppenderList buildAppenders(const LogConfig& config)
{
    LogManager::AppenderList appenders;
    auto console = boost::make_shared<ConsoleLogAppender>(config.consoleLevel);
    console->ignoreList() = config.consoleIgnore;
    console->forceList() = config.consoleForce;
    appenders.push_back(console);
    for (const FileLogAppenderConfig& file : config.files)
        appenders.push_back(withLists(boost::make_shared<FileLogAppender>(file.path, file.level), file));
    for (const DiagnosisPublisherLogAppenderConfig& publisher : config.diagnosisPublishers)
        appenders.push_back(withLists(
            boost::make_shared<DiagnosisPublisherLogAppender>(publisher.name, publisher.level), publisher));
    return appenders;
}

// The state of the process-wide manager. Constant-initialised, so it is usable before any
// dynamic initialisation; the manager itself is held by detail::defaultLogManager, whose
// destruction at exit marks it as gone, and later lines are dropped.
boost::once_flag defaultOnce = BOOST_ONCE_INIT;
std::atomic<LogManager*> defaultPointer{nullptr};
std::atomic<bool> defaultGone{false};

void installDefault(const boost::shared_ptr<LogManager>& manager)
{
    system::detail::defaultLogManager.manager = manager;
    defaultPointer.store(manager.get(), std::memory_order_release);
}

} // namespace

namespace detail {

bool defaultManagerDrops(int level)
{
    const LogManager* manager = defaultPointer.load(std::memory_order_acquire);
    if (manager == nullptr)
        return defaultGone.load(std::memory_order_acquire);
    return manager->dropsLevel(level);
}

} // namespace detail

}}} // namespace kova::system::util

namespace kova { namespace system { namespace detail {

DefaultLogManagerHolder::~DefaultLogManagerHolder()
{
    util::defaultGone.store(true, std::memory_order_release);
    util::defaultPointer.store(nullptr, std::memory_order_release);
    manager.reset();
}

}}} // namespace kova::system::detail

namespace kova { namespace system { namespace util {

LogManager::LogManager() : minLevel_(0), levelFilter_(0)
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    refreshLevelFilterLocked();
}

LogManager::~LogManager() = default;

bool LogManager::isFiltered(const std::string& channel, int level) const
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    return isFilteredLocked(channel, level);
}

bool LogManager::isForced(const std::string& channel) const
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    return isForcedLocked(channel);
}

bool LogManager::isFilteredLocked(const std::string& channel, int level) const
{
    if (levelFilter_.load(std::memory_order_relaxed) >> 32 !=
        detail::appenderLevelGeneration.load(std::memory_order_acquire))
        refreshLevelFilterLocked();
    if (level < minLevel_ || channelMatchesAny(channel, ignore_))
        return true;
    for (const auto& appender : appenders_) {
        if (!appender->isFiltered(channel, level))
            return false;
    }
    return true;
}

bool LogManager::isForcedLocked(const std::string& channel) const
{
    if (channelMatchesAny(channel, force_))
        return true;
    for (const auto& appender : appenders_) {
        if (appender->isForced(channel))
            return true;
    }
    return false;
}

bool LogManager::dropsLevel(int level) const
{
    const std::uint64_t filter = levelFilter_.load(std::memory_order_acquire);
    if (filter >> 32 != detail::appenderLevelGeneration.load(std::memory_order_acquire))
        return false;
    return level < static_cast<std::int32_t>(static_cast<std::uint32_t>(filter));
}

void LogManager::refreshLevelFilterLocked() const
{
    const std::uint32_t generation =
        detail::appenderLevelGeneration.load(std::memory_order_acquire);
    int dropBelow = INT_MAX;
    bool anyForce = !force_.empty();
    for (const auto& appender : appenders_) {
        anyForce = anyForce || !appender->forceList().empty();
        dropBelow = std::min(dropBelow, appender->getLevel());
    }
    if (anyForce)
        dropBelow = INT_MIN;
    else if (!appenders_.empty())
        dropBelow = std::max(dropBelow, minLevel_);
    levelFilter_.store(packLevelFilter(generation, dropBelow), std::memory_order_release);
}

void LogManager::dispatch(const std::string& channel, int level, const std::string& message)
{
    AppenderList appenders;
    {
        boost::lock_guard<boost::mutex> lock(mutex_);
        if (!isForcedLocked(channel) && isFilteredLocked(channel, level))
            return;
        appenders = appenders_;
    }
    for (const auto& appender : appenders) {
        try {
            appender->log(channel, level, message);
        } catch (const std::exception&) {
            // A failing appender loses this line; the others still get it.
        }
    }
}

void LogManager::addAppender(const boost::shared_ptr<LogAppender>& appender)
{
    if (!appender)
        return;
    boost::lock_guard<boost::mutex> lock(mutex_);
    appenders_.push_back(appender);
    refreshLevelFilterLocked();
}

void LogManager::removeAppender(const boost::shared_ptr<LogAppender>& appender)
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    appenders_.remove(appender);
    refreshLevelFilterLocked();
}

void LogManager::clearAppenders()
{
    AppenderList released;
    boost::lock_guard<boost::mutex> lock(mutex_);
    released.swap(appenders_);
    refreshLevelFilterLocked();
}

void LogManager::addConsoleAppender()
{
    addAppender(boost::make_shared<ConsoleLogAppender>(0));
}

void LogManager::addFileAppender(const std::string& path)
{
    addAppender(boost::make_shared<FileLogAppender>(path, 0));
}

LogManager::AppenderList LogManager::appenders() const
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    return appenders_;
}

void LogManager::configure(const LogConfig& config)
{
    AppenderList appenders = buildAppenders(config);
    boost::lock_guard<boost::mutex> lock(mutex_);
    minLevel_ = config.minLevel;
    ignore_ = config.ignore;
    force_ = config.force;
    appenders_.swap(appenders);
    refreshLevelFilterLocked();
}

boost::shared_ptr<LogManager> LogManager::getDefault()
{
    if (defaultGone.load(std::memory_order_acquire))
        return boost::shared_ptr<LogManager>();
    boost::call_once(defaultOnce, [] {
        if (!defaultGone.load(std::memory_order_acquire))
            installDefault(boost::make_shared<LogManager>());
    });
    return system::detail::defaultLogManager.manager;
}

void LogManager::setDefault(const boost::shared_ptr<LogManager>& logMgr)
{
    BOOST_ASSERT(logMgr);
    if (!logMgr)
        return;
    boost::call_once(defaultOnce, [&logMgr] {
        BOOST_ASSERT(logMgr);
        BOOST_ASSERT(!system::detail::defaultLogManager.manager);
        installDefault(logMgr);
    });
}

}}} // namespace kova::system::util
