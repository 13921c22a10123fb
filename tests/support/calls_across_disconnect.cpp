/*
 * Runs calls on several threads while the calling thread disconnects, and sorts each call by where
 * it began and ended relative to that disconnect. The phase is read just before and just after a
 * call, so the two readings enclose it. Workers count in atomics, and the tally is filled once
 * they have been joined.
 */
#include "calls_across_disconnect.h"

#include "progress.h"

#include <kova/robot_platforms/tessaro_exceptions.h>

#include <atomic>
#include <thread>
#include <vector>

namespace kova_test {

namespace {

enum Phase { Before, During, After };
enum class Ending { Answered, Failed, Other };

} // namespace

CallTally callAcrossDisconnect(int threads, int callsAfter, const std::function<bool(int)>& call,
                               const std::function<void()>& disconnect)
{
    std::atomic<int> phase(Before);
    std::atomic<int> answeredBefore(0);
    std::atomic<int> failedAfter(0);
    std::atomic<int> across(0);
    std::atomic<int> wrong(0);
    Progress progress;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t]() {
            for (int after = 0; after < callsAfter;) {
                const int began = phase;
                Ending ending = Ending::Other;
                try {
                    ending = call(t) ? Ending::Answered : Ending::Other;
                } catch (const kova::robot_platforms::ConnectionFailException&) {
                    ending = Ending::Failed;
                } catch (...) {
                }
                const int ended = phase;
                if (ending == Ending::Answered && ended == Before)
                    ++answeredBefore;
                else if (ending == Ending::Failed && began == After)
                    ++failedAfter;
                else if (ending != Ending::Other && began != After && ended != Before)
                    ++across;
                else
                    ++wrong;
                // Counts only calls that began after the disconnect returned, so with a positive
                // callsAfter no worker can stop earlier.
                after += began == After;
                progress.add();
            }
        });
    }
    CallTally tally;
    // This is a total over the threads; one of them may have done more than four.
    tally.started = progress.waitFor(threads * 4);
    // Set before the disconnect starts: otherwise a call it breaks could end while the phase still
    // reads Before and be counted as wrong.
    phase = During;
    disconnect();
    phase = After;
    for (std::thread& worker : workers)
        worker.join();
    tally.answeredBefore = answeredBefore;
    tally.failedAfter = failedAfter;
    tally.across = across;
    tally.wrong = wrong;
    return tally;
}

} // namespace kova_test
