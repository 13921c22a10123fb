#pragma once

#include <cstdint>
#include <vector>

namespace kova { namespace message { namespace depth_camera {

// One frame of a depth camera: `height` rows of `width` depths, row-major (row r, column c
// at index r * width + c). Depths below `minDepth` (0 marks a rejected pixel) or above
// `maxDepth` are invalid. Column 0 looks along `maxAngle`, the last column along
// `minAngle` (radians).
struct DepthCameraFrame
{
    float minDepth = 0.0f;
    float maxDepth = 0.0f;
    float reserved1 = 0.0f; // carried with the frame, read by nothing here
    float reserved2 = 0.0f; // carried with the frame, read by nothing here
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<float> depths;
};

inline bool operator==(const DepthCameraFrame& a, const DepthCameraFrame& b)
{
    return a.minDepth == b.minDepth && a.maxDepth == b.maxDepth && a.reserved1 == b.reserved1 &&
           a.reserved2 == b.reserved2 && a.minAngle == b.minAngle && a.maxAngle == b.maxAngle &&
           a.width == b.width && a.height == b.height && a.depths == b.depths;
}
inline bool operator!=(const DepthCameraFrame& a, const DepthCameraFrame& b) { return !(a == b); }

}}} // namespace kova::message::depth_camera
