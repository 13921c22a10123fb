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

// Columns and pixels are walked in blocks of this many, with selects in place of branches,
// so that the compiler can use vector instructions.
const std::size_t kBlock = 8;

// The merged value of one pixel: the stored value `s` when either is below minDepth, the
// incoming value `n` when the two are closer than the threshold, 0 otherwise.
inline float mergedDepth(float s, float n, float minDepth, float threshold)
{
    const float merged = std::fabs(n - s) < threshold ? n : 0.0f;
    return s < minDepth ? s : (n < minDepth ? s : merged);
}

// The distance of a column after the depth `e`: e over the column's cosine when e is
// valid and the column is still empty or e is less than the stored (divided) distance.
inline float nearerDistance(float e, float distance, float cosine, float minDepth, float maxDepth)
{
    const float divided = e / cosine;
    const float updated = distance > minDepth ? (e < distance ? divided : distance) : divided;
    return e >= minDepth ? (e <= maxDepth ? updated : distance) : distance;
}

// Adds one row of depths to the columns' distances.
void addRow(const float* __restrict row, const float* __restrict cosines, float* __restrict distances,
            std::size_t width, float minDepth, float maxDepth)
{
    const std::size_t blocked = width - width % kBlock;
    for (std::size_t b = 0; b < blocked; b += kBlock)
        for (std::size_t c = b; c < b + kBlock; ++c)
            distances[c] = nearerDistance(row[c], distances[c], cosines[c], minDepth, maxDepth);
    for (std::size_t c = blocked; c < width; ++c)
        distances[c] = nearerDistance(row[c], distances[c], cosines[c], minDepth, maxDepth);
}

// Merges `count` incoming depths into the stored ones (two separate arrays).
void mergeDepths(float* __restrict stored, const float* __restrict incoming, std::size_t count,
                 float minDepth, float threshold)
{
    const std::size_t blocked = count - count % kBlock;
    for (std::size_t b = 0; b < blocked; b += kBlock)
        for (std::size_t i = b; i < b + kBlock; ++i)
            stored[i] = mergedDepth(stored[i], incoming[i], minDepth, threshold);
    for (std::size_t i = blocked; i < count; ++i)
        stored[i] = mergedDepth(stored[i], incoming[i], minDepth, threshold);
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
    const float* row = frame.depths.data();
    std::vector<float> distances(width, 0.0f);
    for (std::size_t r = 0; r < static_cast<std::size_t>(frame.height); ++r, row += width)
        addRow(row, cosines.data(), distances.data(), width, minDepth, maxDepth);
    for (std::size_t c = 0; c < width; ++c)
        scan[c].distance = distances[c];
}

void filterDepthCameraFrame(const DepthCameraFilterOptions& options, DepthCameraFrame& accumulated,
                            const DepthCameraFrame& next)
{
    checkSameSizes(accumulated, next);
    if (&accumulated == &next)
        return; // every pixel equals itself: nothing changes
    mergeDepths(accumulated.depths.data(), next.depths.data(), accumulated.depths.size(),
                accumulated.minDepth, options.noiseThreshold);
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
