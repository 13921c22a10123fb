#pragma once

#include <functional>

namespace kova_test {

// How the calls of callAcrossDisconnect ended.
struct CallTally
{
    bool started = false;  // the first calls finished before the disconnect
    int answeredBefore = 0; // ended before the disconnect began, with the peer's answer
    int failedAfter = 0;    // began once the disconnect had returned, with ConnectionFailException
    int across = 0;         // ran while the disconnect did: either of the two
    int wrong = 0;          // anything else: another result or exception, an answer after the
                            // disconnect, a failure before it
};

// Runs `threads` threads that call `call(thread)` (true when it got the peer's answer) over
// and over, each until `callsAfter` of its calls began once the disconnect had returned;
// once four calls per thread have finished, runs `disconnect`, then joins the threads.
CallTally callAcrossDisconnect(int threads, int callsAfter, const std::function<bool(int)>& call,
                               const std::function<void()>& disconnect);

} // namespace kova_test
