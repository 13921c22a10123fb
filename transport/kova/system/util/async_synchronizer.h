#pragma once

#include <kova/robot_platforms/detail/tessaro_error_handler.h>

#include <boost/chrono.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/system/error_code.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/weak_ptr.hpp>

#include <utility>

namespace kova { namespace system { namespace util {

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

    AsyncSynchronizer();

    Callback getCallback();
    static void onResult(boost::weak_ptr<AsyncSynchronizer> weakSelf,
                         const boost::system::error_code& code, T result);

    // Waits until an outcome is stored or `timeoutMs` has passed (spurious wake-ups do not
    // end it early; an outcome stored at the deadline is still seen). No outcome: throws
    // ConnectionTimeOutException. Otherwise throws for a failure code or returns the result.
    T wait(int timeoutMs);

private:
    T result_;
    bool done_;
    boost::system::error_code errorCode_;
    boost::mutex mutex_;
    boost::condition_variable condition_;
};

// The result-less form: the same without a result.
template <class ErrorHandler>
class AsyncSynchronizer<void, ErrorHandler>
    : public boost::enable_shared_from_this<AsyncSynchronizer<void, ErrorHandler>>,
      private boost::noncopyable
{
public:
    typedef boost::function<void(const boost::system::error_code&)> Callback;

    AsyncSynchronizer();

    Callback getCallback();
    static void onResult(boost::weak_ptr<AsyncSynchronizer> weakSelf,
                         const boost::system::error_code& code);

    void wait(int timeoutMs);

private:
    bool done_;
    boost::system::error_code errorCode_;
    boost::mutex mutex_;
    boost::condition_variable condition_;
};

namespace detail {

// Waits on `condition` under `lock` until `done` or `timeoutMs` has passed; throws
// ConnectionTimeOutException when no outcome came. A time-out of 0 or less does not wait.
inline void waitForOutcome(boost::unique_lock<boost::mutex>& lock, boost::condition_variable& condition,
                           const bool& done, int timeoutMs)
{
    const boost::chrono::steady_clock::time_point deadline =
        boost::chrono::steady_clock::now() + boost::chrono::milliseconds(static_cast<long long>(timeoutMs));
    if (!condition.wait_until(lock, deadline, [&done] { return done; }))
        kova::robot_platforms::detail::throwTimeout();
}

} // namespace detail

// ---- template bodies ----

template <class T, class ErrorHandler>
AsyncSynchronizer<T, ErrorHandler>::AsyncSynchronizer() : result_(), done_(false)
{
}

template <class T, class ErrorHandler>
typename AsyncSynchronizer<T, ErrorHandler>::Callback AsyncSynchronizer<T, ErrorHandler>::getCallback()
{
    const boost::weak_ptr<AsyncSynchronizer> weakSelf = this->shared_from_this();
    return [weakSelf](const boost::system::error_code& code, T result) {
        onResult(weakSelf, code, std::move(result));
    };
}

template <class T, class ErrorHandler>
void AsyncSynchronizer<T, ErrorHandler>::onResult(boost::weak_ptr<AsyncSynchronizer> weakSelf,
                                                  const boost::system::error_code& code, T result)
{
    const boost::shared_ptr<AsyncSynchronizer> self = weakSelf.lock();
    if (!self)
        return;
    {
        boost::lock_guard<boost::mutex> guard(self->mutex_);
        if (self->done_)
            return;
        self->done_ = true;
        self->errorCode_ = code;
        self->result_ = std::move(result);
    }
    self->condition_.notify_all();
}

template <class T, class ErrorHandler>
T AsyncSynchronizer<T, ErrorHandler>::wait(int timeoutMs)
{
    boost::unique_lock<boost::mutex> lock(mutex_);
    detail::waitForOutcome(lock, condition_, done_, timeoutMs);
    ErrorHandler::handle(errorCode_);
    return std::move(result_);
}

template <class ErrorHandler>
AsyncSynchronizer<void, ErrorHandler>::AsyncSynchronizer() : done_(false)
{
}

template <class ErrorHandler>
typename AsyncSynchronizer<void, ErrorHandler>::Callback AsyncSynchronizer<void, ErrorHandler>::getCallback()
{
    const boost::weak_ptr<AsyncSynchronizer> weakSelf = this->shared_from_this();
    return [weakSelf](const boost::system::error_code& code) { onResult(weakSelf, code); };
}

template <class ErrorHandler>
void AsyncSynchronizer<void, ErrorHandler>::onResult(boost::weak_ptr<AsyncSynchronizer> weakSelf,
                                                     const boost::system::error_code& code)
{
    const boost::shared_ptr<AsyncSynchronizer> self = weakSelf.lock();
    if (!self)
        return;
    {
        boost::lock_guard<boost::mutex> guard(self->mutex_);
        if (self->done_)
            return;
        self->done_ = true;
        self->errorCode_ = code;
    }
    self->condition_.notify_all();
}

template <class ErrorHandler>
void AsyncSynchronizer<void, ErrorHandler>::wait(int timeoutMs)
{
    boost::unique_lock<boost::mutex> lock(mutex_);
    detail::waitForOutcome(lock, condition_, done_, timeoutMs);
    ErrorHandler::handle(errorCode_);
}

}}} // namespace kova::system::util
