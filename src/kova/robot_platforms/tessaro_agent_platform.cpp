#include <kova/robot_platforms/tessaro_agent_platform.h>

#include <kova/robot_platforms/detail/tessaro_agent_platform_impl.h>
#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/system/detail/require_impl.h>

#include <boost/make_shared.hpp>

#include <utility>

namespace kova { namespace robot_platforms {

TessaroAgentPlatform::TessaroAgentPlatform(boost::shared_ptr<detail::TessaroAgentPlatformImpl> impl)
    : impl_(std::move(impl))
{
}
TessaroAgentPlatform::TessaroAgentPlatform(const TessaroAgentPlatform& other) = default;
TessaroAgentPlatform::~TessaroAgentPlatform() = default;
TessaroAgentPlatform& TessaroAgentPlatform::operator=(const TessaroAgentPlatform& other) = default;

boost::shared_ptr<detail::TessaroAgentPlatformImpl> TessaroAgentPlatform::impl(const char* operation) const
{
    return system::detail::requireImpl<detail::TessaroAgentPlatformImpl>(impl_, "TessaroAgentPlatform", operation);
}

TessaroAgentPlatform TessaroAgentPlatform::connect(const std::string& host, int port)
{
    const boost::shared_ptr<detail::TessaroAgentPlatformImpl> platform =
        boost::make_shared<detail::TessaroAgentPlatformImpl>();
    platform->connect(host, port);
    return TessaroAgentPlatform(platform);
}

boost::shared_ptr<detail::TessaroHttpsClient> TessaroAgentPlatform::getClient() const
{
    return impl("getClient")->getClient();
}

std::vector<detail::objects::ScheduledTask> TessaroAgentPlatform::getScheduledTasks() const
{
    return impl("getScheduledTasks")->getScheduledTasks();
}

bool TessaroAgentPlatform::createScheduledTask(const detail::objects::ScheduledTask& task) const
{
    return impl("createScheduledTask")->createScheduledTask(task);
}

detail::objects::ScheduledTask TessaroAgentPlatform::getScheduledTask(int id) const
{
    return impl("getScheduledTask")->getScheduledTask(id);
}

detail::objects::ScheduledTask TessaroAgentPlatform::updateScheduledTask(const detail::objects::ScheduledTask& task) const
{
    return impl("updateScheduledTask")->updateScheduledTask(task);
}

bool TessaroAgentPlatform::deleteScheduledTask(int id) const
{
    return impl("deleteScheduledTask")->deleteScheduledTask(id);
}

// The operations both platforms share, defined once for both.
using ForwardingPlatform = TessaroAgentPlatform;

}} // namespace kova::robot_platforms

#define KOVA_FORWARDING_PLATFORM_NAME "kova::robot_platforms::TessaroAgentPlatform"
#include <kova/robot_platforms/detail/platform_forwarders.ipp>
#undef KOVA_FORWARDING_PLATFORM_NAME
