#include <kova/robot_platforms/detail/tessaro_tcp_connection_log.h>

#include <kova/system/detail/library_globals.h>
#include <kova/system/util/log_entry.h>
#include <kova/system/util/log_manager.h>

#include <string>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

const std::string kChannel = "kova.robot_platforms.detail.TessaroTcpConnection";

} // namespace

system::util::Logger& tessaroTcpConnectionLogger() { return system::detail::tessaroTcpConnectionLogger; }

system::util::Logger& tessaroTcpConnectionHandlerLogger()
{
    return system::detail::tessaroTcpConnectionHandlerLogger;
}

bool tessaroTcpConnectionLogs(int level)
{
    // The lock-free pre-test settles the common case; only a level that may pass takes the
    // manager's lock.
    if (system::util::detail::defaultManagerDrops(level))
        return false;
    boost::shared_ptr<system::util::LogManager> manager = system::util::LogManager::getDefault();
    return manager && (manager->isForced(kChannel) || !manager->isFiltered(kChannel, level));
}

}}} // namespace kova::robot_platforms::detail
