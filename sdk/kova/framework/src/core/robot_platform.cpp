#include <kova/core/robot_platform.h>

#include <kova/system/detail/require_impl.h>

namespace kova { namespace core {

namespace detail {

RobotPlatformImpl::RobotPlatformImpl() = default;
RobotPlatformImpl::~RobotPlatformImpl() = default;

} // namespace detail

RobotPlatform::RobotPlatform() = default;
RobotPlatform::RobotPlatform(const boost::shared_ptr<detail::RobotPlatformImpl>& impl) : ObjectHandle(impl) {}
RobotPlatform::RobotPlatform(const RobotPlatform& other) = default;
RobotPlatform& RobotPlatform::operator=(const RobotPlatform& other) = default;
RobotPlatform::~RobotPlatform() = default;

std::vector<Feature> RobotPlatform::getFeatures() const
{
    return system::detail::requireImpl<detail::RobotPlatformImpl>(impl_, "RobotPlatform", "getFeatures")
        ->getFeatures();
}

}} // namespace kova::core
