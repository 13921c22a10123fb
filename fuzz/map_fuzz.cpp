// Feeds random bytes to the map, points-map and map-package stream readers, and random
// JSON text to the map readers. The first byte picks the reader; whatever a stream reader
// accepts must write back and read back to the same bytes, and its grid must derive.
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/points_map.h>
#include <kova/json/map_converters.h>
#include <kova/robot_platforms/objects/map_package.h>
#include <kova/robot_platforms/objects/map_record_converters.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include "fuzz_support.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using kova::system::io::ISerializable;
using kova::system::serialization::BufferStreamAdaptor;

namespace {

// Cells of the grid that a points map would derive, estimated from its bounds; grids up
// to INT_MAX cells are valid but would exceed the fuzzer's memory limit.
double estimatedCells(const kova::features::location_provider::PointsMap& map)
{
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (std::size_t i = 0; i < map.getPointCount(); ++i) {
        const kova::features::location_provider::PointPDF& p =
            static_cast<const kova::features::location_provider::detail::PointsMapImpl&>(*map.impl()).point(i);
        const double e = std::max(0.0, static_cast<double>(p.circular_error_probability));
        xMin = i == 0 ? p.location.x() - e : std::min(xMin, p.location.x() - e);
        xMax = i == 0 ? p.location.x() + e : std::max(xMax, p.location.x() + e);
        yMin = i == 0 ? p.location.y() - e : std::min(yMin, p.location.y() - e);
        yMax = i == 0 ? p.location.y() + e : std::max(yMax, p.location.y() + e);
    }
    const Eigen::Vector2f& resolution = map.getMapResolution();
    return ((xMax - xMin) / resolution.x() + 3) * ((yMax - yMin) / resolution.y() + 3);
}

// A map that a reader accepted derives its grid (or refuses it with an exception).
void deriveGrid(const kova::features::location_provider::Map& map)
{
    const kova::features::location_provider::PointsMap points =
        kova::features::location_provider::PointsMap::fromMap(map);
    if (points && !(estimatedCells(points) < (1 << 24)))
        return;
    try {
        if (map)
            map.getMapData();
    } catch (const std::exception&) {
    }
}

kova::features::location_provider::Map mapOf(const kova::features::location_provider::Map& map)
{
    return map;
}

kova::features::location_provider::Map mapOf(const kova::robot_platforms::detail::objects::MapPackage& package)
{
    return package.map();
}

template <class T>
void readJson(const Json::Value& value)
{
    try {
        const T read = kova::json::fromJson<T>(value);
        kova::json::toJson(read);
    } catch (const std::exception&) {
        // Malformed input is the reader's error, never a crash.
    }
}

void readJsonText(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    Json::Value value;
    if (!kova_fuzz::parseJson(text, text + size, value))
        return;
    readJson<kova::features::location_provider::BitmapMap>(value);
    readJson<kova::features::location_provider::PointsMap>(value);
    readJson<kova::robot_platforms::detail::objects::MapPackage>(value);
    readJson<kova::robot_platforms::objects::detail::SparseGridMap2D>(value);
    readJson<kova::robot_platforms::detail::objects::EyeshotMapWithPose>(value);
    try {
        deriveGrid(kova::json::fromJson<kova::features::location_provider::Map>(value));
    } catch (const std::exception&) {
    }
}

template <class T>
void roundTrip(std::vector<std::uint8_t>& input)
{
    T first;
    BufferStreamAdaptor in(input);
    if (!first.readFromStream(in))
        return;
    deriveGrid(mapOf(first));
    std::vector<std::uint8_t> written;
    BufferStreamAdaptor out(written);
    kova_fuzz::check(first.writeToStream(out));
    T second;
    BufferStreamAdaptor again(written);
    kova_fuzz::check(second.readFromStream(again) && again.endOfStream());
    std::vector<std::uint8_t> rewritten;
    BufferStreamAdaptor out2(rewritten);
    kova_fuzz::check(second.writeToStream(out2) && rewritten == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::vector<std::uint8_t> input(data + 1, data + size);
    switch (data[0] % 4) {
    case 0:
        roundTrip<kova::features::location_provider::Map>(input);
        break;
    case 1:
        roundTrip<kova::features::location_provider::PointsMap>(input);
        break;
    case 2:
        roundTrip<kova::robot_platforms::detail::objects::MapPackage>(input);
        break;
    default:
        readJsonText(data + 1, size - 1);
        break;
    }
    return 0;
}
