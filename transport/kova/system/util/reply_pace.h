#pragma once

#include <boost/chrono.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>

namespace kova { namespace system { namespace util {

// How long a link's replies have taken lately, for the threads that choose between spinning
// and sleeping while they wait on it. A sample runs from a write made while no reply was
// awaited to the next read; the figure is the shorter of the last two samples, so that one
// slow reply among quick ones leaves it quick. Before the first reply it is 0.
//
// wrote and read are called on the link's I/O thread only; recentNs from any thread.
class ReplyPace
{
public:
    typedef boost::chrono::steady_clock Clock;

    void wrote(Clock::time_point now)
    {
        if (awaiting_)
            return;
        awaiting_ = true;
        wroteAt_ = now;
    }

    void read(Clock::time_point now)
    {
        if (!awaiting_)
            return;
        awaiting_ = false;
        const std::int64_t sample = boost::chrono::duration_cast<boost::chrono::nanoseconds>(now - wroteAt_).count();
        recent_.store(std::min(sample, last_), std::memory_order_relaxed);
        last_ = sample;
    }

    std::int64_t recentNs() const { return recent_.load(std::memory_order_relaxed); }

    // Whether the recent replies came within `window`.
    bool within(boost::chrono::nanoseconds window) const { return recentNs() <= window.count(); }

private:
    bool awaiting_ = false;                                     // I/O thread only
    Clock::time_point wroteAt_;                                 // I/O thread only
    std::int64_t last_ = std::numeric_limits<std::int64_t>::max(); // the last sample; I/O thread only
    std::atomic<std::int64_t> recent_{0};
};

// What a wait reads when no link's send was noted on its thread (a worker of its own brings
// the outcome, at a pace nobody keeps): slower than any spin window.
const std::int64_t kNoSentPace = std::numeric_limits<std::int64_t>::max();

// The pace of the link this thread last sent on, noted by the send for the wait that follows
// it on the same thread; kNoSentPace when nothing was noted since the last take.
inline std::int64_t& sentPaceNote()
{
    thread_local std::int64_t note = kNoSentPace;
    return note;
}

inline void noteSentPace(const ReplyPace& pace) { sentPaceNote() = pace.recentNs(); }

inline std::int64_t takeSentPace()
{
    const std::int64_t note = sentPaceNote();
    sentPaceNote() = kNoSentPace;
    return note;
}

}}} // namespace kova::system::util
