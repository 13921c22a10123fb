#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include <kova/system/util/log_appender.h>
#include <kova/system/util/log_config.h>

namespace kova { namespace system { namespace util {

// Filters log lines and hands each one to its appenders.
//
// Thread safety: every operation may be called from any thread. The manager's mutex
// guards its filter and its appender list and is never held while an appender writes or
// is built: dispatch copies the list under the lock and calls the appenders after
// unlocking, and configure builds its appenders before it takes the lock. Lock order:
// a logger's mutex, then the manager's (released again), then an appender's.
//
// A line passes the manager when its channel is forced (the manager's force list or any
// appender's), or when its level reaches the manager's minimum, its channel is not
// ignored and at least one appender would take it. A manager without appenders drops
// every line that is not forced.
class LogManager
{
public:
    using AppenderList = std::list<boost::shared_ptr<LogAppender>>;

    LogManager();
    ~LogManager();

    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

    bool isFiltered(const std::string& channel, int level) const;
    bool isForced(const std::string& channel) const;

    // Lock-free pre-test: true only when no line of `level` can pass on any channel
    // (no force list anywhere and the level below every threshold). False when unsure.
    bool dropsLevel(int level) const;

    // Hands the line to every appender (each applies its own filter), outside the lock.
    void dispatch(const std::string& channel, int level, const std::string& message);

    void addAppender(const boost::shared_ptr<LogAppender>& appender);
    // Removes every entry that holds this appender.
    void removeAppender(const boost::shared_ptr<LogAppender>& appender);
    void clearAppenders();
    // A console appender with minimum level 0.
    void addConsoleAppender();
    // A file appender on `path` with minimum level 0.
    void addFileAppender(const std::string& path);
    // A copy of the appender list, in the order added.
    AppenderList appenders() const;

    // Replaces the filter and every appender: one console appender, then the file and
    // diagnosis publisher appenders of `config` in order.
    void configure(const LogConfig& config);

    // The process-wide manager, created empty on first use. Empty only once it has been
    // destroyed at process exit.
    static boost::shared_ptr<LogManager> getDefault();
    // Installs `logMgr` as the process-wide manager, unless one exists already.
    static void setDefault(const boost::shared_ptr<LogManager>& logMgr);

private:
    bool isFilteredLocked(const std::string& channel, int level) const;
    bool isForcedLocked(const std::string& channel) const;
    void refreshLevelFilterLocked() const;

    mutable boost::mutex mutex_;
    AppenderList appenders_;
    int minLevel_;
    std::vector<std::string> ignore_;
    std::vector<std::string> force_;
    // The pre-test's state: the appender level generation it was computed at (high half)
    // and the level below which every line is dropped (low half).
    mutable std::atomic<std::uint64_t> levelFilter_;
};

}}} // namespace kova::system::util
