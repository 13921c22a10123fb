#pragma once

#include <kova/system/util/logger.h>

namespace kova { namespace robot_platforms { namespace detail {

// The logger of the controller connection.
system::util::Logger& tessaroTcpConnectionLogger();

// The logger of the connection's packet handler: the same channel, a logger of its own.
system::util::Logger& tessaroTcpConnectionHandlerLogger();

// True when a line at `level` on the connection's channel would reach an appender, so that
// costly texts (styled JSON, packet copies) are only built for lines that go somewhere.
bool tessaroTcpConnectionLogs(int level);

}}} // namespace kova::robot_platforms::detail
