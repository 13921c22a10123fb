// The calling thread kept to two CPUs for a scope: the one it runs on and the next one it
// may use. Threads it starts meanwhile (a fake server, a connection's I/O thread) inherit
// the pair, so the threads of both sides of a ratio wake on the same two CPUs instead of
// wherever the scheduler puts each; the destructor gives the thread back its CPUs. Where
// the thread may use one CPU only, or the CPUs cannot be read or set, nothing changes.
#pragma once

#include <pthread.h>
#include <sched.h>

namespace kova_bench {

class CpuPair
{
public:
    CpuPair()
    {
        CPU_ZERO(&original_);
        if (pthread_getaffinity_np(pthread_self(), sizeof original_, &original_) != 0)
            return;
        const int current = sched_getcpu();
        if (current < 0 || current >= CPU_SETSIZE || !CPU_ISSET(current, &original_))
            return;
        cpu_set_t pair;
        CPU_ZERO(&pair);
        CPU_SET(current, &pair);
        for (int step = 1; step < CPU_SETSIZE; ++step) {
            const int next = (current + step) % CPU_SETSIZE;
            if (CPU_ISSET(next, &original_)) {
                CPU_SET(next, &pair);
                break;
            }
        }
        narrowed_ = CPU_COUNT(&pair) == 2 && pthread_setaffinity_np(pthread_self(), sizeof pair, &pair) == 0;
    }

    ~CpuPair()
    {
        if (narrowed_)
            pthread_setaffinity_np(pthread_self(), sizeof original_, &original_);
    }

    CpuPair(const CpuPair&) = delete;
    CpuPair& operator=(const CpuPair&) = delete;

private:
    cpu_set_t original_;
    bool narrowed_ = false;
};

} // namespace kova_bench
