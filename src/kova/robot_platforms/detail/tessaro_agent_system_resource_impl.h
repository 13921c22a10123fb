#pragma once

#include <kova/robot_platforms/detail/tessaro_https_client.h>
#include <kova/robot_platforms/detail/tessaro_system_resource_impl.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace robot_platforms { namespace detail {

// The system resource of the agent platform: the controller-backed feature with the four
// reads that the agent serves on their own paths (battery percentage, charging, DC in,
// board temperature) sent there, one request per call. Everything else, the depth-camera
// pairing included, is the base's.
class TessaroAgentSystemResourceImpl : public TessaroSystemResourceImpl
{
public:
    // `clock` times the depth frames (milliseconds of a monotonic clock).
    explicit TessaroAgentSystemResourceImpl(boost::shared_ptr<TessaroHttpsClient> client,
                                            DepthFrameAccumulator::Clock clock = &kova::system::util::steadyClockNowMs);

    int getBatteryPercentage() override;
    bool getBatteryIsCharging() override;
    bool getDCIsConnected() override;
    int getBoardTemperature() override;
};

}}} // namespace kova::robot_platforms::detail
