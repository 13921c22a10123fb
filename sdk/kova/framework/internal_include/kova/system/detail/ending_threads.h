#pragma once

#include <boost/noncopyable.hpp>

#include <chrono>
#include <mutex>

namespace kova { namespace system { namespace detail {

// The threads of one owner of the library (a client and its I/O thread or worker), for the
// process's exit. Once the owner has let its threads run out of work for good (it was told
// to end, its link failed, or it is being destroyed, perhaps on the thread itself, which
// then runs on detached), each such thread still runs what is queued and uses the library's
// globals until it ends. The exit of the process waits for every such thread to end, for at
// most kEndingThreadsExitWait, before any of the library's globals is destroyed; a thread
// whose owner keeps it running (a link still open) is not waited for.
//
// Shared by the owner and its threads, in any order: every member may be called from any
// thread, and the owner may go first.
class EndingThreads : private boost::noncopyable
{
public:
    // By the owner, once for each thread it started. The first call in the process sets up
    // the wait at exit, which then runs before the destructors of everything built before.
    void started();
    // By the owner: its threads end once what is queued has run. Later calls do nothing.
    void ending();
    // The last act of each started thread, once it has released what it holds.
    void ended();

private:
    std::mutex mutex_;
    int running_ = 0;
    bool ending_ = false;
};

const std::chrono::milliseconds kEndingThreadsExitWait(2000);

}}} // namespace kova::system::detail
