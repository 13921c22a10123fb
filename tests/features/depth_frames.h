#pragma once

#include <kova/message/depth_camera/depth_camera_frame.h>

#include <utility>
#include <vector>

namespace kova_test {

// A frame with valid depths from 0.5 to 5 and columns from 0.5 down to -0.5 radians.
inline kova::message::depth_camera::DepthCameraFrame depthFrame(int width, int height, std::vector<float> depths)
{
    kova::message::depth_camera::DepthCameraFrame f;
    f.minDepth = 0.5f;
    f.maxDepth = 5.0f;
    f.minAngle = -0.5f;
    f.maxAngle = 0.5f;
    f.width = width;
    f.height = height;
    f.depths = std::move(depths);
    return f;
}

} // namespace kova_test
