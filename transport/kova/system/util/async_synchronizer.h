#pragma once

#include <kova/robot_platforms/detail/tessaro_error_handler.h>
#include <kova/system/util/reply_pace.h>

#include <boost/chrono.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/system/error_code.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>
#include <boost/weak_ptr.hpp>

#include <atomic>
#include <utility>

namespace kova { namespace system { namespace util {

namespace detail {

// How long a waiter spins for a quick outcome before it sleeps on the condition, when the
// link it sent on answered that quickly lately, and the most waiters of the process that spin
// at once: with more spinning, a waiter sleeps at once.
const boost::chrono::microseconds kSpinLimit(100);
const int kMaxSpinners = 2;

// The waiters spinning now, and every spin begun.
struct SpinCounts
{
    std::atomic<int> now{0};
    std::atomic<unsigned long> begun{0};
};

inline SpinCounts& spinCounts()
{
    static SpinCounts counts;
    return counts;
}

// The outcome state shared by both forms: stored once under the mutex, flagged for the
// spinning waiter, and the condition notified only when the waiter sleeps on it.
class OutcomeSlot
{
public:
    // Calls `store` under the mutex and wakes the waiter, unless an outcome was stored
    // already.
    template <class Store>
    void set(const boost::system::error_code& code, Store&& store)
    {
        bool wake;
        {
            boost::lock_guard<boost::mutex> guard(mutex_);
            if (done_)
                return;
            done_ = true;
            errorCode_ = code;
            store();
            ready_.store(true, std::memory_order_release);
            wake = sleeping_;
        }
        if (wake)
            condition_.notify_all();
    }

    // Spins up to kSpinLimit (only when the link this thread last sent on answered that
    // quickly lately, and fewer than kMaxSpinners spin already), then waits until the outcome
    // or `timeoutMs` has passed (spurious wake-ups do not end it early; an outcome stored at
    // the deadline is still seen). No outcome: throws ConnectionTimeOutException. A time-out
    // of 0 or less does not wait. Returns the code with the mutex held by `lock`.
    const boost::system::error_code& wait(int timeoutMs, boost::unique_lock<boost::mutex>& lock)
    {
        const boost::chrono::steady_clock::time_point deadline =
            boost::chrono::steady_clock::now() + boost::chrono::milliseconds(static_cast<long long>(timeoutMs));
        const bool quickLink = takeSentPace() <= boost::chrono::nanoseconds(kSpinLimit).count();
        if (timeoutMs > 0 && quickLink)
            spin();
        lock = boost::unique_lock<boost::mutex>(mutex_);
        if (!done_) {
            sleeping_ = true;
            if (!condition_.wait_until(lock, deadline, [this] { return done_; }))
                kova::robot_platforms::detail::throwTimeout();
        }
        return errorCode_;
    }

private:
    // Counted among the spinners while it spins; none when kMaxSpinners spin already.
    void spin() const
    {
        SpinCounts& counts = spinCounts();
        if (counts.now.fetch_add(1, std::memory_order_relaxed) >= kMaxSpinners) {
            counts.now.fetch_sub(1, std::memory_order_relaxed);
            return;
        }
        counts.begun.fetch_add(1, std::memory_order_relaxed);
        const boost::chrono::steady_clock::time_point until = boost::chrono::steady_clock::now() + kSpinLimit;
        // Yields rather than pauses: on a busy machine the threads that bring the outcome may
        // need this core.
        while (!ready_.load(std::memory_order_acquire) && boost::chrono::steady_clock::now() < until)
            boost::this_thread::yield();
        counts.now.fetch_sub(1, std::memory_order_relaxed);
    }

    boost::mutex mutex_;
    boost::condition_variable condition_;
    bool done_ = false;                 // mutex_
    bool sleeping_ = false;             // the waiter waits on the condition; mutex_
    boost::system::error_code errorCode_; // mutex_
    std::atomic<bool> ready_{false};    // done_, for the spinning waiter
};

} // namespace detail

// Turns one asynchronous call into a blocking one. The completion from getCallback stores
// the first outcome (later ones are dropped) and wakes the waiter; wait blocks until that
// outcome or the deadline, then hands the code to ErrorHandler::handle, which throws for a
// failure. The completion holds a weak reference: an outcome after the waiter has given up
// and released the synchronizer is dropped. The result moves from the completion to the
// waiter. Only ever owned by shared_ptr.
template <class T, class ErrorHandler>
class AsyncSynchronizer : public boost::enable_shared_from_this<AsyncSynchronizer<T, ErrorHandler>>,
                          private boost::noncopyable
{
public:
    typedef boost::function<void(const boost::system::error_code&, T)> Callback;

    AsyncSynchronizer() : result_() {}

    Callback getCallback()
    {
        const boost::weak_ptr<AsyncSynchronizer> weakSelf = this->shared_from_this();
        return [weakSelf](const boost::system::error_code& code, T result) {
            onResult(weakSelf, code, std::move(result));
        };
    }

    static void onResult(boost::weak_ptr<AsyncSynchronizer> weakSelf, const boost::system::error_code& code,
                         T result)
    {
        if (const boost::shared_ptr<AsyncSynchronizer> self = weakSelf.lock())
            self->slot_.set(code, [&] { self->result_ = std::move(result); });
    }

    // Waits as OutcomeSlot::wait does; throws for a failure code or returns the result.
    T wait(int timeoutMs)
    {
        boost::unique_lock<boost::mutex> lock;
        ErrorHandler::handle(slot_.wait(timeoutMs, lock));
        return std::move(result_);
    }

private:
    T result_; // slot_'s mutex
    detail::OutcomeSlot slot_;
};

// The result-less form: the same without a result.
template <class ErrorHandler>
class AsyncSynchronizer<void, ErrorHandler>
    : public boost::enable_shared_from_this<AsyncSynchronizer<void, ErrorHandler>>,
      private boost::noncopyable
{
public:
    typedef boost::function<void(const boost::system::error_code&)> Callback;

    Callback getCallback()
    {
        const boost::weak_ptr<AsyncSynchronizer> weakSelf = this->shared_from_this();
        return [weakSelf](const boost::system::error_code& code) { onResult(weakSelf, code); };
    }

    static void onResult(boost::weak_ptr<AsyncSynchronizer> weakSelf, const boost::system::error_code& code)
    {
        if (const boost::shared_ptr<AsyncSynchronizer> self = weakSelf.lock())
            self->slot_.set(code, [] {});
    }

    void wait(int timeoutMs)
    {
        boost::unique_lock<boost::mutex> lock;
        ErrorHandler::handle(slot_.wait(timeoutMs, lock));
    }

private:
    detail::OutcomeSlot slot_;
};

}}} // namespace kova::system::util
