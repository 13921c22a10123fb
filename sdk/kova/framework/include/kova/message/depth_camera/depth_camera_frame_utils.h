#pragma once

// Checking, merging and flattening of depth-camera frames. Every function checks its
// frames first and throws std::runtime_error naming the sizes for a frame whose width or
// height is negative or whose depth count is not width * height.

#include <kova/message/depth_camera/depth_camera_filter_options.h>
#include <kova/message/depth_camera/depth_camera_frame.h>
#include <kova/message/depth_camera/flatten_depth_camera_scan_point.h>

#include <vector>

namespace kova { namespace message { namespace depth_camera {

// Throws std::runtime_error for a frame whose sizes do not hold together.
void checkDepthCameraFrame(const DepthCameraFrame& frame);

// One point per column: angle maxAngle for column 0, then lower by an equal step per
// column down to minAngle; distance the smallest valid depth of the column divided by the
// cosine of its angle, or 0 for a column without a valid depth. `scan` is replaced.
void flattenDepthCameraFrame(const DepthCameraFrame& frame,
                             std::vector<FlattenDepthCameraScanPoint>& scan);

// Merges `next` into `accumulated`: a pixel valid (not below accumulated.minDepth) in both
// takes next's value when the two differ by less than the noise threshold and becomes 0
// otherwise; a pixel invalid in either keeps its accumulated value. The header of
// `accumulated` stays. Frames of different sizes throw std::runtime_error
// ("frame_dimension_mismatch") and change nothing.
void filterDepthCameraFrame(const DepthCameraFilterOptions& options, DepthCameraFrame& accumulated,
                            const DepthCameraFrame& next);

// Writes the merge of `a` and `b` to `out` (which may be either input): a's header, and
// per pixel 0 when either value is below a.minDepth, b's value when the two differ by less
// than the noise threshold, and 0 otherwise. Sizes are checked as above.
void filterDepthCameraFrame(const DepthCameraFilterOptions& options, const DepthCameraFrame& a,
                            const DepthCameraFrame& b, DepthCameraFrame& out);

}}} // namespace kova::message::depth_camera
