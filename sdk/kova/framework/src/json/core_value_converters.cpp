/*
 * Converts poses, locations, point lists and rectangles to and from JSON. Single poses and
 * locations are objects with named members, whereas a point list is a compact array of [x, y]
 * pairs, rounded and limited in number. Locations are written without z and read back with z as 0.
 * Rectangles are written in one form but read in two.
 */
#include <kova/json/core_value_converters.h>

#include <kova/system/detail/library_globals.h>
#include <kova/system/util/logger.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kova { namespace json {

namespace {

system::util::Logger& logger = system::detail::jsonConverterLogger;

// Points written beyond this count are left out.
const std::size_t maxWrittenPoints = 2000;

double roundToHundredths(double v) { return std::floor(v * 100.0 + 0.5) / 100.0; }

// The corner form is read when "x" is absent, null, or an empty array or object.
bool usesCornerForm(const Json::Value& x)
{
    return x.isNull() || ((x.isArray() || x.isObject()) && x.empty());
}

} // namespace

Json::Value JsonConverter<core::Pose>::toJson(const core::Pose& pose)
{
    Json::Value result;
    result["x"] = pose.x();
    result["y"] = pose.y();
    result["z"] = pose.z();
    result["yaw"] = pose.yaw();
    result["pitch"] = pose.pitch();
    result["roll"] = pose.roll();
    return result;
}

core::Pose JsonConverter<core::Pose>::fromJson(const Json::Value& value)
{
    // Rotation takes yaw, pitch, roll in that order; the arguments are positional doubles, so a
    // swap would still compile.
    return core::Pose(core::Location(readMember<double>(value, "x"), readMember<double>(value, "y"),
                                     readMember<double>(value, "z")),
                      core::Rotation(readMember<double>(value, "yaw"), readMember<double>(value, "pitch"),
                                     readMember<double>(value, "roll")));
}

Json::Value JsonConverter<core::Location>::toJson(const core::Location& location)
{
    Json::Value result;
    result["x"] = location.x();
    result["y"] = location.y();
    return result;
}

core::Location JsonConverter<core::Location>::fromJson(const Json::Value& value)
{
    return core::Location(readMember<double>(value, "x"), readMember<double>(value, "y"), 0.0);
}

Json::Value JsonConverter<std::vector<core::Location>>::toJson(const std::vector<core::Location>& points)
{
    // Starts as JSON null and turns into an array on the first append, so an empty list is written
    // as null. The reader accepts that, as it treats a non-array as an empty list.
    Json::Value result;
    // With 2500 points, the first 2000 are written and the warning reports 500 left out.
    const std::size_t count = std::min(points.size(), maxWrittenPoints);
    if (count < points.size())
        logger.warn("point list of %zu points: the %zu points after the first %zu are left out",
                    points.size(), points.size() - count, maxWrittenPoints);
    for (std::size_t i = 0; i < count; ++i) {
        Json::Value pair(Json::arrayValue);
        pair.append(roundToHundredths(points[i].x()));
        pair.append(roundToHundredths(points[i].y()));
        result.append(std::move(pair));
    }
    return result;
}

std::vector<core::Location> JsonConverter<std::vector<core::Location>>::fromJson(const Json::Value& value)
{
    std::vector<core::Location> result;
    // A value that is not an array gives an empty list rather than an error, unlike a malformed
    // point inside an array.
    if (!value.isArray())
        return result;
    result.reserve(value.size());
    for (const Json::Value& element : value) {
        const std::vector<double> numbers = kova::json::fromJson<std::vector<double>>(element);
        // Numbers after the second are ignored, so [1, 2, 3] is read as x 1, y 2, z 0.
        if (numbers.size() < 2)
            throw JsonConversionError("a point needs two numbers");
        result.emplace_back(numbers[0], numbers[1], 0.0);
    }
    return result;
}

Json::Value JsonConverter<core::Rectangle>::toJson(const core::Rectangle& rectangle)
{
    Json::Value result;
    result["x"] = writeFloat(rectangle.x());
    result["y"] = writeFloat(rectangle.y());
    result["width"] = writeFloat(rectangle.width());
    result["height"] = writeFloat(rectangle.height());
    return result;
}

core::Rectangle JsonConverter<core::Rectangle>::fromJson(const Json::Value& value)
{
    // "x" alone picks the form. A numeric 0 still selects x, y, width and height; only a null or
    // empty "x" leads to the min and max members.
    if (!usesCornerForm(member(value, "x")))
        return core::Rectangle(readMember<float>(value, "x"), readMember<float>(value, "y"),
                               readMember<float>(value, "width"), readMember<float>(value, "height"));
    const float minX = readMember<float>(value, "min_x");
    const float minY = readMember<float>(value, "min_y");
    const float maxX = readMember<float>(value, "max_x");
    const float maxY = readMember<float>(value, "max_y");
    // Width and height are the differences of the corners: min_x 1 and max_x 4 give width 3.
    // Subtracting as double avoids float overflow for far-apart corners before the result is
    // narrowed.
    return core::Rectangle(minX, minY, narrowToFloat(double(maxX) - double(minX)),
                           narrowToFloat(double(maxY) - double(minY)));
}

}} // namespace kova::json
