/*
 * Packs depth camera scan points into 8-byte little-endian records and passes the bytes to the
 * byte vector converter for the JSON string. A single point uses the list form with one element,
 * so both share one layout.
 */
#include <kova/json/depth_camera_converters.h>

#include "little_endian.h"

#include <stdexcept>

namespace kova { namespace json {

using kova::message::depth_camera::FlattenDepthCameraScanPoint;

namespace {

// Distance at offset 0 and angle at offset 4, each a 4-byte float.
const std::size_t pointSize = 8;

} // namespace

Json::Value JsonConverter<std::vector<FlattenDepthCameraScanPoint>>::toJson(
    const std::vector<FlattenDepthCameraScanPoint>& points)
{
    std::vector<std::uint8_t> bytes(points.size() * pointSize);
    for (std::size_t i = 0; i < points.size(); ++i) {
        little_endian::putFloat(&bytes[i * pointSize], points[i].distance);
        little_endian::putFloat(&bytes[i * pointSize + 4], points[i].angle);
    }
    return kova::json::toJson(bytes);
}

std::vector<FlattenDepthCameraScanPoint> JsonConverter<std::vector<FlattenDepthCameraScanPoint>>::fromJson(
    const Json::Value& value)
{
    const std::vector<std::uint8_t> bytes = kova::json::fromJson<std::vector<std::uint8_t>>(value);
    // The division drops an incomplete trailing record: 20 bytes give two points and the last 4
    // bytes are ignored.
    std::vector<FlattenDepthCameraScanPoint> points(bytes.size() / pointSize);
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].distance = little_endian::getFloat(&bytes[i * pointSize]);
        points[i].angle = little_endian::getFloat(&bytes[i * pointSize + 4]);
    }
    return points;
}

Json::Value JsonConverter<FlattenDepthCameraScanPoint>::toJson(const FlattenDepthCameraScanPoint& value)
{
    return kova::json::toJson(std::vector<FlattenDepthCameraScanPoint>(1, value));
}

FlattenDepthCameraScanPoint JsonConverter<FlattenDepthCameraScanPoint>::fromJson(const Json::Value& value)
{
    // Reads the whole list and keeps its first point; further points are ignored. Fewer than 8
    // bytes yield no point at all, which is the error case below.
    const std::vector<FlattenDepthCameraScanPoint> points =
        kova::json::fromJson<std::vector<FlattenDepthCameraScanPoint>>(value);
    if (points.empty())
        throw std::runtime_error("invalid_data");
    return points.front();
}

}} // namespace kova::json
