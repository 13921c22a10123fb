/*
 * Builds one small, fixed depth frame for the agent tests to publish.
 */
#pragma once

#include <kova/message/depth_camera/depth_camera_frame.h>

namespace kova_agent_test {

// A whole two-column frame with valid depths.
inline kova::message::depth_camera::DepthCameraFrame sampleDepthFrame()
{
    kova::message::depth_camera::DepthCameraFrame frame;
    frame.minDepth = 0.5f;
    frame.maxDepth = 5.0f;
    frame.minAngle = -0.5f;
    frame.maxAngle = 0.5f;
    frame.width = 2;
    frame.height = 1;
    // Width 2 times height 1 needs two depths, both between 0.5 and 5.
    frame.depths = {1.0f, 2.0f};
    return frame;
}

} // namespace kova_agent_test
