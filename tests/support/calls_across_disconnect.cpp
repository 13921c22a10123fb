#include "calls_across_disconnect.h"

#include "progress.h"

#include <kova/robot_platforms/tessaro_exceptions.h>

#include <atomic>
#include <thread>
#include <vector>

namespace kova_test {

CallTally callAcrossDisconnect(int threads, int callsPerThread, const std::function<bool(int)>& call,
                               const std::function<void()>& disconnect)
{
    std::atomic<int> answered(0);
    std::atomic<int> failed(0);
    std::atomic<int> other(0);
    Progress progress;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t]() {
            for (int i = 0; i < callsPerThread; ++i) {
                try {
                    if (call(t))
                        ++answered;
                    else
                        ++other;
                } catch (const kova::robot_platforms::ConnectionFailException&) {
                    ++failed;
                } catch (...) {
                    ++other;
                }
                progress.add();
            }
        });
    }
    CallTally tally;
    tally.started = progress.waitFor(threads * 4);
    disconnect();
    for (std::thread& worker : workers)
        worker.join();
    tally.answered = answered;
    tally.failed = failed;
    tally.other = other;
    return tally;
}

} // namespace kova_test
