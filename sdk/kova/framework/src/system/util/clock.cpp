#include <kova/system/util/clock.h>

#include <boost/chrono/duration.hpp>
#include <boost/chrono/system_clocks.hpp>
#include <boost/chrono/thread_clock.hpp>

namespace kova { namespace system { namespace util {

std::int64_t steadyClockNowUs()
{
    return boost::chrono::duration_cast<boost::chrono::microseconds>(
               boost::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t steadyClockNowMs()
{
    return steadyClockNowUs() / 1000;
}

std::int64_t steadyClockNowS()
{
    return steadyClockNowUs() / 1000000;
}

std::int64_t threadClockNowUs()
{
    return boost::chrono::duration_cast<boost::chrono::microseconds>(
               boost::chrono::thread_clock::now().time_since_epoch())
        .count();
}

std::int64_t threadClockNowMs()
{
    return threadClockNowUs() / 1000;
}

std::int64_t threadClockNowS()
{
    return threadClockNowUs() / 1000000;
}

}}} // namespace kova::system::util
