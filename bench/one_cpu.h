// The calling thread kept to the CPU it runs on for a scope. Threads it starts meanwhile (a
// fake server, a connection's I/O thread) inherit that CPU, so the threads of both sides
// of a ratio run where the others do instead of wherever the scheduler wakes each; the
// destructor gives the thread back its CPUs. Where the CPUs cannot be read or set,
// nothing changes.
#pragma once

#include <pthread.h>
#include <sched.h>

namespace kova_bench {

class OneCpu
{
public:
    OneCpu()
    {
        CPU_ZERO(&original_);
        if (pthread_getaffinity_np(pthread_self(), sizeof original_, &original_) != 0)
            return;
        const int current = sched_getcpu();
        if (current < 0 || current >= CPU_SETSIZE || !CPU_ISSET(current, &original_))
            return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(current, &one);
        narrowed_ = pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0;
    }

    ~OneCpu()
    {
        if (narrowed_)
            pthread_setaffinity_np(pthread_self(), sizeof original_, &original_);
    }

    OneCpu(const OneCpu&) = delete;
    OneCpu& operator=(const OneCpu&) = delete;

private:
    cpu_set_t original_;
    bool narrowed_ = false;
};

} // namespace kova_bench
