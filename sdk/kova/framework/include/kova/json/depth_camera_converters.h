#pragma once

// JSON forms of flattened depth-camera scans: a byte block of 8-byte points (distance,
// angle; little-endian floats). The list form is declared in json_converter.h.

#include <kova/json/json_converter.h>
#include <kova/message/depth_camera/flatten_depth_camera_scan_point.h>

namespace kova { namespace json {

// Written as the list of this one point; read as the first point of the list, and an
// empty list fails with std::runtime_error("invalid_data").
KOVA_JSON_CONVERTER(message::depth_camera::FlattenDepthCameraScanPoint)

}} // namespace kova::json
