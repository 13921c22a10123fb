#pragma once

namespace kova { namespace message { namespace depth_camera {

// One point of the flattened depth-camera scan: 8 bytes, distance then angle.
struct FlattenDepthCameraScanPoint
{
    float distance = 0.0f;
    float angle = 0.0f;
};

}}} // namespace kova::message::depth_camera
