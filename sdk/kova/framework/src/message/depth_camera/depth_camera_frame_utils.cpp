#include <kova/message/depth_camera/depth_camera_frame_utils.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kova { namespace message { namespace depth_camera {

namespace {

void checkSameSizes(const DepthCameraFrame& a, const DepthCameraFrame& b)
{
    checkDepthCameraFrame(a);
    checkDepthCameraFrame(b);
    if (a.width != b.width || a.height != b.height || a.depths.size() != b.depths.size())
        throw std::runtime_error("frame_dimension_mismatch");
}

// The angle of every column: maxAngle first, then lower by one step per column.
std::vector<float> columnAngles(const DepthCameraFrame& frame)
{
    std::vector<float> angles(static_cast<std::size_t>(frame.width));
    if (angles.empty())
        return angles;
    const float step = angles.size() > 1
        ? (frame.maxAngle - frame.minAngle) / static_cast<float>(frame.width - 1)
        : 0.0f;
    float angle = frame.maxAngle;
    for (float& columnAngle : angles) {
        columnAngle = angle;
        angle -= step;
    }
    return angles;
}

} // namespace

void checkDepthCameraFrame(const DepthCameraFrame& frame)
{
    const bool valid = frame.width >= 0 && frame.height >= 0 &&
        static_cast<std::uint64_t>(frame.width) * static_cast<std::uint64_t>(frame.height) ==
            static_cast<std::uint64_t>(frame.depths.size());
    if (!valid)
        throw std::runtime_error("invalid depth camera frame: width " + std::to_string(frame.width) +
                                 ", height " + std::to_string(frame.height) + ", " +
                                 std::to_string(frame.depths.size()) + " depths");
}

void flattenDepthCameraFrame(const DepthCameraFrame& frame,
                             std::vector<FlattenDepthCameraScanPoint>& scan)
{
    checkDepthCameraFrame(frame);
    const std::vector<float> angles = columnAngles(frame);
    const std::size_t width = angles.size();
    std::vector<float> cosines(width);
    scan.assign(width, FlattenDepthCameraScanPoint());
    for (std::size_t c = 0; c < width; ++c) {
        scan[c].angle = angles[c];
        cosines[c] = std::cos(angles[c]);
    }
    const float minDepth = frame.minDepth;
    const float maxDepth = frame.maxDepth;
    const float* depth = frame.depths.data();
    for (std::size_t r = 0; r < static_cast<std::size_t>(frame.height); ++r) {
        for (std::size_t c = 0; c < width; ++c, ++depth) {
            const float e = *depth;
            if (!(e >= minDepth && e <= maxDepth))
                continue;
            // The raw depth is compared with the stored distance, which is already divided.
            float& distance = scan[c].distance;
            if (!(distance > minDepth) || e < distance)
                distance = e / cosines[c];
        }
    }
}

void filterDepthCameraFrame(const DepthCameraFilterOptions& options, DepthCameraFrame& accumulated,
                            const DepthCameraFrame& next)
{
    checkSameSizes(accumulated, next);
    const float minDepth = accumulated.minDepth;
    const float threshold = options.noiseThreshold;
    float* stored = accumulated.depths.data();
    const float* incoming = next.depths.data();
    const std::size_t count = accumulated.depths.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float s = stored[i];
        const float n = incoming[i];
        if (s < minDepth || n < minDepth)
            continue;
        stored[i] = std::fabs(n - s) < threshold ? n : 0.0f;
    }
}

void filterDepthCameraFrame(const DepthCameraFilterOptions& options, const DepthCameraFrame& a,
                            const DepthCameraFrame& b, DepthCameraFrame& out)
{
    checkSameSizes(a, b);
    const float minDepth = a.minDepth;
    const float threshold = options.noiseThreshold;
    std::vector<float> depths(a.depths.size());
    for (std::size_t i = 0; i < depths.size(); ++i) {
        const float av = a.depths[i];
        const float bv = b.depths[i];
        if (av < minDepth || bv < minDepth)
            continue;
        depths[i] = std::fabs(bv - av) < threshold ? bv : 0.0f;
    }
    out.minDepth = a.minDepth;
    out.maxDepth = a.maxDepth;
    out.reserved1 = a.reserved1;
    out.reserved2 = a.reserved2;
    out.minAngle = a.minAngle;
    out.maxAngle = a.maxAngle;
    out.width = a.width;
    out.height = a.height;
    out.depths.swap(depths);
}

}}} // namespace kova::message::depth_camera
