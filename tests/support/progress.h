#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kova_test {

// Counts finished calls; the main thread waits for a number of them (60 s at the most).
class Progress
{
public:
    void add()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++done_;
        changed_.notify_all();
    }
    bool waitFor(int count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [&]() { return done_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int done_ = 0;
};

} // namespace kova_test
