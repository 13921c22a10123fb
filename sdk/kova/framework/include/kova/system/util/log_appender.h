#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// A destination of log lines with its own filter: a minimum level, an ignore list and
// a force list of channel patterns (see channelMatches).
//
// The lists are not locked: fill them right after construction, before the appender is
// shared. The minimum level may change at any time from any thread.
class LogAppender
{
public:
    explicit LogAppender(int minLevel);
    virtual ~LogAppender();

    LogAppender(const LogAppender&) = delete;
    LogAppender& operator=(const LogAppender&) = delete;

    int getLevel() const;
    void setLevel(int level);

    std::vector<std::string>& ignoreList() { return ignore_; }
    std::vector<std::string>& forceList() { return force_; }
    const std::vector<std::string>& ignoreList() const { return ignore_; }
    const std::vector<std::string>& forceList() const { return force_; }

    // True when `level` is below the minimum level or the channel is ignored.
    bool isFiltered(const std::string& channel, int level) const;
    // True when the channel matches the force list.
    bool isForced(const std::string& channel) const;

    // Writes the line when the channel is forced or the line is not filtered.
    void log(const std::string& channel, int level, const std::string& message);

    // Puts one formatted message out. Called from any thread; implementations lock.
    virtual void write(const std::string& channel, int level, const std::string& message) = 0;

private:
    std::atomic<int> minLevel_;
    std::vector<std::string> ignore_;
    std::vector<std::string> force_;
};

}}} // namespace kova::system::util
