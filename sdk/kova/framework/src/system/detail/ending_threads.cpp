#include <kova/system/detail/ending_threads.h>

#include <boost/thread/once.hpp>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace kova { namespace system { namespace detail {

namespace {

// Threads that run on after their owner let them run out of work. Constant-initialised and
// trivially destroyed, so it stays usable by a thread that outlives the wait.
std::atomic<int> endingThreads{0};
boost::once_flag exitWaitOnce = BOOST_ONCE_INIT;

void waitForEndingThreads()
{
    const auto until = std::chrono::steady_clock::now() + kEndingThreadsExitWait;
    while (endingThreads.load(std::memory_order_acquire) > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

void EndingThreads::started()
{
    boost::call_once(exitWaitOnce, [] { std::atexit(&waitForEndingThreads); });
    std::lock_guard<std::mutex> lock(mutex_);
    ++running_;
    if (ending_)
        endingThreads.fetch_add(1, std::memory_order_relaxed);
}

void EndingThreads::ending()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (ending_)
        return;
    ending_ = true;
    endingThreads.fetch_add(running_, std::memory_order_relaxed);
}

void EndingThreads::ended()
{
    std::lock_guard<std::mutex> lock(mutex_);
    --running_;
    // Releases what the thread did to the wait that sees the count drop.
    if (ending_)
        endingThreads.fetch_sub(1, std::memory_order_release);
}

}}} // namespace kova::system::detail
