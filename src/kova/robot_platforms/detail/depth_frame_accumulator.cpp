/*
 * Holds one depth frame until a second arrives in time to be merged into it. The stored time
 * doubles as the state: zero means that the next frame starts a new pair.
 */
#include <kova/robot_platforms/detail/depth_frame_accumulator.h>

#include <kova/message/depth_camera/depth_camera_filter_options.h>
#include <kova/message/depth_camera/depth_camera_frame_utils.h>

namespace kova { namespace robot_platforms { namespace detail {

using kova::message::depth_camera::DepthCameraFilterOptions;
using kova::message::depth_camera::DepthCameraFrame;

namespace {

const std::uint64_t kPairWindowMs = 1000;

} // namespace

DepthFrameAccumulator::DepthFrameAccumulator(Clock clock)
    : clock_(clock), lastDepthFrameTime_(0)
{
}

bool DepthFrameAccumulator::add(const DepthCameraFrame& frame)
{
    // Runs before any member changes, so a throw leaves the stored frame intact.
    kova::message::depth_camera::checkDepthCameraFrame(frame);
    const std::int64_t now = clock_();
    // An earlier "now" than the stored time wraps around to a large difference.
    const std::uint64_t age =
        static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(lastDepthFrameTime_);
    // With a frame stored at 5000, one at 6000 still pairs; one at 6001 replaces it.
    if (lastDepthFrameTime_ == 0 || age > kPairWindowMs) {
        lastDepthFrameTime_ = now;
        lastDepthFrame_ = frame;
        return false;
    }
    DepthCameraFilterOptions options;
    options.noiseThreshold = 0.005f;
    kova::message::depth_camera::filterDepthCameraFrame(options, lastDepthFrame_, frame);
    // Reset only after the merge, which may throw.
    lastDepthFrameTime_ = 0;
    return true;
}

}}} // namespace kova::robot_platforms::detail
