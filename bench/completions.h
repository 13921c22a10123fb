// The completions of a benchmark's requests, from any thread: how many came with each code,
// and whether one had an outcome the benchmark did not expect. A waiter wakes as they come:
//
//   kova_bench::Completions completions;
//   connection->sendRequest(request, completions.completion()); // any completion whose
//                                                               // first argument is the code
//   if (!completions.waitFor(1)) ... // not in time, or an unexpected outcome
#pragma once

#include <boost/system/error_code.hpp>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>

namespace kova_bench {

class Completions
{
public:
    // A completion that records its code; what follows the code is not looked at.
    auto completion()
    {
        return [this](const boost::system::error_code& code, const auto&...) { add(code); };
    }

    // Records one completion; `expected` false marks its outcome as wrong.
    void add(const boost::system::error_code& code, bool expected = true)
    {
        // Notified under the lock: a waiter may destroy this object as soon as it wakes.
        std::lock_guard<std::mutex> lock(mutex_);
        ++codes_[code];
        ++count_;
        wrong_ = wrong_ || !expected;
        changed_.notify_all();
    }

    // True once `count` completions have come in all within `timeout`, every one expected.
    bool waitFor(std::size_t count, std::chrono::seconds timeout = std::chrono::seconds(60))
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, timeout, [&]() { return count_ >= count; }) && !wrong_;
    }

    // How many came with `code`.
    std::size_t count(const boost::system::error_code& code)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = codes_.find(code);
        return found == codes_.end() ? 0 : found->second;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<boost::system::error_code, std::size_t> codes_;
    std::size_t count_ = 0;
    bool wrong_ = false;
};

} // namespace kova_bench
