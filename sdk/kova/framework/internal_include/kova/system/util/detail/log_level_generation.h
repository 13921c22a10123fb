#pragma once

#include <atomic>
#include <cstdint>

namespace kova { namespace system { namespace util { namespace detail {

// Bumped after every change of an appender's minimum level, so that a log manager can
// tell when the level threshold it cached has gone stale.
extern std::atomic<std::uint32_t> appenderLevelGeneration;

}}}} // namespace kova::system::util::detail
