#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include <kova/system/util/log_appender.h>

namespace kova_test {

// One line as an appender received it.
struct LoggedLine
{
    std::string channel;
    int level = 0;
    std::string message;

    bool operator==(const LoggedLine& other) const
    {
        return channel == other.channel && level == other.level && message == other.message;
    }
};

std::ostream& operator<<(std::ostream& out, const LoggedLine& line);

// A log appender that keeps every line it receives, for tests to inspect.
class RecordingLogAppender : public kova::system::util::LogAppender
{
public:
    explicit RecordingLogAppender(int minLevel = 0);

    void write(const std::string& channel, int level, const std::string& message) override;

    std::vector<LoggedLine> lines() const;
    std::vector<std::string> messages() const;
    // The messages received on one channel.
    std::vector<std::string> messages(const std::string& channel) const;
    void clear();
    // Waits until at least `count` lines arrived; false when `timeout` passed first.
    bool waitForLines(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<LoggedLine> lines_;
};

// Records what the default log manager lets through while the object lives: adds a
// RecordingLogAppender (minimum level `minLevel`) and removes it again.
class ScopedLogCapture
{
public:
    explicit ScopedLogCapture(int minLevel = 0);
    ~ScopedLogCapture();

    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    RecordingLogAppender& recorder() { return *recorder_; }
    std::vector<LoggedLine> lines() const { return recorder_->lines(); }
    std::vector<std::string> messages(const std::string& channel) const
    {
        return recorder_->messages(channel);
    }

private:
    boost::shared_ptr<RecordingLogAppender> recorder_;
};

} // namespace kova_test
