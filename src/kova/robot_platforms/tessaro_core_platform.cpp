#include <kova/robot_platforms/tessaro_core_platform.h>

#include <kova/robot_platforms/detail/tessaro_core_platform_impl.h>
#include <kova/robot_platforms/detail/tessaro_tcp_client.h>
#include <kova/system/detail/require_impl.h>

#include <boost/make_shared.hpp>

namespace kova { namespace robot_platforms {

namespace lp = features::location_provider;

TessaroCorePlatform::TessaroCorePlatform() = default;
TessaroCorePlatform::TessaroCorePlatform(const boost::shared_ptr<core::detail::RobotPlatformImpl>& impl)
    : RobotPlatform(impl)
{
}
TessaroCorePlatform::TessaroCorePlatform(const TessaroCorePlatform& other) = default;
TessaroCorePlatform::~TessaroCorePlatform() = default;
TessaroCorePlatform& TessaroCorePlatform::operator=(const TessaroCorePlatform& other) = default;

boost::shared_ptr<detail::TessaroCorePlatformImpl> TessaroCorePlatform::impl(const char* operation) const
{
    return system::detail::requireImpl<detail::TessaroCorePlatformImpl>(impl_, "TessaroCorePlatform", operation);
}

TessaroCorePlatform TessaroCorePlatform::connect(const std::string& host, int port, int timeoutMs)
{
    // A failed connect releases the only owner here, so the implementation and its client
    // (which joins its I/O thread) are gone before the exception leaves.
    const boost::shared_ptr<detail::TessaroCorePlatformImpl> platform =
        boost::make_shared<detail::TessaroCorePlatformImpl>();
    platform->connect(host, port, timeoutMs);
    return TessaroCorePlatform(boost::shared_ptr<core::detail::RobotPlatformImpl>(platform));
}

boost::shared_ptr<detail::TessaroTcpClient> TessaroCorePlatform::getClient() const
{
    return impl("getClient")->getClient();
}

features::StatisticsProvider TessaroCorePlatform::getStatisticsProvider() const
{
    return impl("getStatisticsProvider")->getStatisticsProvider();
}

lp::AuxLocalizationStatus TessaroCorePlatform::getAuxLocalizationStatus(lp::AuxLocalizationSource source) const
{
    return impl("getAuxLocalizationStatus")->getLocationProvider().getAuxLocalizationStatus(source);
}

void TessaroCorePlatform::startFirmwareUpgrade(const std::string& filePath) const
{
    impl("startFirmwareUpgrade")->getSystemResource().startFirmwareUpgrade(filePath);
}

void TessaroCorePlatform::publishDepthCamFrame(int sensorId,
                                               const message::depth_camera::DepthCameraFrame& frame) const
{
    impl("publishDepthCamFrame")->getSystemResource().publishDepthCamFrame(sensorId, frame);
}

int TessaroCorePlatform::getStatisticInt() const
{
    return impl("getStatisticInt")->getStatisticsProvider().getStatisticInt();
}

float TessaroCorePlatform::getStatisticFloat() const
{
    return impl("getStatisticFloat")->getStatisticsProvider().getStatisticFloat();
}

// The operations both platforms share, defined once for both.
using ForwardingPlatform = TessaroCorePlatform;

}} // namespace kova::robot_platforms

#define KOVA_FORWARDING_PLATFORM_NAME "kova::robot_platforms::TessaroCorePlatform"
#include <kova/robot_platforms/detail/platform_forwarders.ipp>
#undef KOVA_FORWARDING_PLATFORM_NAME
