#pragma once

#include <kova/message/depth_camera/depth_camera_frame.h>

#include <boost/function.hpp>

#include <cstdint>

namespace kova { namespace robot_platforms { namespace detail {

// Pairs depth-camera frames: a frame that arrives within 1000 ms of the stored one is
// merged into it (noise threshold 0.005) and completes the pair; any other frame is
// stored as the first of a new pair. Not guarded: one thread at a time.
class DepthFrameAccumulator
{
public:
    // Milliseconds of a monotonic clock; 0 is taken for "no frame stored".
    typedef boost::function<std::int64_t()> Clock;

    explicit DepthFrameAccumulator(Clock clock);

    // Takes the next frame; true when it completed a pair, whose merged frame is then
    // lastDepthFrame() and the accumulator is empty again. A frame that is not whole, or a
    // second frame whose sizes differ from the stored one's, throws std::runtime_error
    // and leaves the accumulator as it was.
    bool add(const kova::message::depth_camera::DepthCameraFrame& frame);

    // The stored frame, or after a completed pair the merged one.
    const kova::message::depth_camera::DepthCameraFrame& lastDepthFrame() const { return lastDepthFrame_; }

private:
    Clock clock_;
    std::int64_t lastDepthFrameTime_;
    kova::message::depth_camera::DepthCameraFrame lastDepthFrame_;
};

}}} // namespace kova::robot_platforms::detail
