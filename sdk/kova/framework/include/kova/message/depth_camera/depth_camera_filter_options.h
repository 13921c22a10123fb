#pragma once

namespace kova { namespace message { namespace depth_camera {

// Options of the merge of two depth-camera frames.
struct DepthCameraFilterOptions
{
    // Largest difference (exclusive, same unit as the depths) between the two frames'
    // values of a pixel that still counts as the same surface. Default 0.005.
    float noiseThreshold = 0.005f;
};

}}} // namespace kova::message::depth_camera
