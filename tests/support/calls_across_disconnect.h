#pragma once

#include <functional>

namespace kova_test {

// How the calls of callAcrossDisconnect ended.
struct CallTally
{
    bool started = false; // the first calls finished before the disconnect
    int answered = 0;     // returned the peer's answer
    int failed = 0;       // threw ConnectionFailException
    int other = 0;        // returned something else or threw anything else
};

// Runs `threads` threads that each make `callsPerThread` calls of `call(thread)` (true when it
// got the peer's answer); once four calls per thread have finished, runs `disconnect`, then
// joins the threads.
CallTally callAcrossDisconnect(int threads, int callsPerThread, const std::function<bool(int)>& call,
                               const std::function<void()>& disconnect);

} // namespace kova_test
