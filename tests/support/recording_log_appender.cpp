/*
 * Stores log lines under one mutex as they are written, and lets tests read, filter, clear or
 * await them from other threads. ScopedLogCapture keeps such a recorder registered with the
 * default log manager from its constructor to its destructor.
 */
#include "support/recording_log_appender.h"

#include <boost/make_shared.hpp>

#include <kova/system/util/log_manager.h>

namespace kova_test {

std::ostream& operator<<(std::ostream& out, const LoggedLine& line)
{
    return out << "{" << line.channel << ", " << line.level << ", \"" << line.message << "\"}";
}

RecordingLogAppender::RecordingLogAppender(int minLevel) : LogAppender(minLevel) {}

void RecordingLogAppender::write(const std::string& channel, int level, const std::string& message)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(LoggedLine{channel, level, message});
    }
    // Notified after the lock is released, so a woken waiter can take the mutex at once.
    arrived_.notify_all();
}

std::vector<LoggedLine> RecordingLogAppender::lines() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

std::vector<std::string> RecordingLogAppender::messages() const
{
    std::vector<std::string> result;
    // Works on the copy that lines() takes under the lock; holding mutex_ here as well would
    // deadlock, since it is not recursive.
    for (const LoggedLine& line : lines())
        result.push_back(line.message);
    return result;
}

std::vector<std::string> RecordingLogAppender::messages(const std::string& channel) const
{
    std::vector<std::string> result;
    for (const LoggedLine& line : lines()) {
        if (line.channel == channel)
            result.push_back(line.message);
    }
    return result;
}

void RecordingLogAppender::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Lines cleared here no longer count towards waitForLines.
    lines_.clear();
}

bool RecordingLogAppender::waitForLines(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The condition is checked before the first wait, so lines already stored count.
    return arrived_.wait_for(lock, timeout, [&] { return lines_.size() >= count; });
}

ScopedLogCapture::ScopedLogCapture(int minLevel)
    : recorder_(boost::make_shared<RecordingLogAppender>(minLevel))
{
    kova::system::util::LogManager::getDefault()->addAppender(recorder_);
}

ScopedLogCapture::~ScopedLogCapture()
{
    kova::system::util::LogManager::getDefault()->removeAppender(recorder_);
}

} // namespace kova_test
