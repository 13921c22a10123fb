#pragma once

#include <cstdint>

namespace kova { namespace system { namespace util {

// The monotonic clock since its (arbitrary) epoch: never set back with the wall clock.
std::int64_t steadyClockNowUs();
std::int64_t steadyClockNowMs();
std::int64_t steadyClockNowS();

// Processor time consumed by the calling thread.
std::int64_t threadClockNowUs();
std::int64_t threadClockNowMs();
std::int64_t threadClockNowS();

}}} // namespace kova::system::util
