#pragma once

// Conversion between a layered map and the map state that a platform reaches through its
// own forwarders: the explore map, the virtual walls, the virtual tracks, the points map
// and the home pose. Written once over the platform type, which must offer getKnownArea,
// getMap, getWalls, getLines, getHomePose, setPose, setMap, addWalls, addLines and
// setHomePose with the forms of the platform handles. No state, no thread, no lock: every
// call runs on the caller's thread and blocks it while the platform waits.
//
// Failures of a read or write pass to the caller unless noted. Where a failure is
// swallowed, a lost link (ConnectionFailException, ConnectionLostException,
// ConnectionTimeOutException, RequestTimeOutException) still passes, so a dropped
// connection never looks like a robot without that layer.

#include <kova/core/line.h>
#include <kova/core/pose.h>
#include <kova/features/artifact_provider/artifact_usage.h>
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/map_kind.h>
#include <kova/features/location_provider/points_map.h>
#include <kova/robot_platforms/objects/grid_map_layer.h>
#include <kova/robot_platforms/objects/layered_map.h>
#include <kova/robot_platforms/objects/line_map_layer.h>
#include <kova/robot_platforms/objects/points_map_layer.h>
#include <kova/robot_platforms/objects/pose_map_layer.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include <boost/pointer_cast.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace detail {

// Usages of the layers, each naming the robot state it holds.
namespace layer_usage {
constexpr const char* kExplore = "explore";
constexpr const char* kSweep = "sweep";
constexpr const char* kVirtualWalls = "virtual_walls";
constexpr const char* kVirtualTracks = "virtual_tracks";
constexpr const char* kPointsMap = "pointsmap";
constexpr const char* kHomeDockPose = "home_dock_pose";
} // namespace layer_usage

// The key and name of the home pose entry of a pose layer.
constexpr const char* kHomeDockEntry = "home_dock";

// Reads the robot's map state: the explore grid layer, the walls and tracks line layers,
// then the points layer when the robot delivers a points map and the pose layer when it
// serves the home pose. Seven requests for a full read. An explore read that delivers no
// map gives ParseInvalidException.
template <class Platform>
robot_platforms::objects::LayeredMap buildLayeredMap(Platform& platform);

// Sets the pose and, when the robot accepts it, writes each recognised layer in vector
// order (layers of other media types are skipped). The map is checked first, before any
// request: an empty entry, or a layer of a known media type that is not of its class,
// gives InvalidArgumentsException. False when the pose or any applied write was refused;
// layers applied before a failure stay applied.
template <class Platform>
bool applyLayeredMap(Platform& platform, const robot_platforms::objects::LayeredMap& layeredMap,
                     const core::Pose& pose);

// Explore (kind 0) or sweep (kind 10) grid layer; the area is always the explore map's.
template <class Platform>
boost::shared_ptr<robot_platforms::objects::GridMapLayer> buildGridMapLayer(Platform& platform,
                                                           features::location_provider::MapKind kind);
// Walls (usage 0, a failed read passes) or tracks (usage 1, a failed read gives the layer
// without entries).
template <class Platform>
boost::shared_ptr<robot_platforms::objects::LineMapLayer> buildLineMapLayer(Platform& platform,
                                                           features::artifact_provider::ArtifactUsage usage);
// Empty when the robot has no points map (refused as unsupported, forbidden or not found,
// no map, or a map of another type).
template <class Platform>
boost::shared_ptr<robot_platforms::objects::PointsMapLayer> buildPointsMapLayer(Platform& platform);
// Empty when the home pose is an unsupported command.
template <class Platform>
boost::shared_ptr<robot_platforms::objects::PoseMapLayer> buildPoseMapLayer(Platform& platform);

// Each writes its layer when its usage is one that the robot takes; true unless a write
// was refused. The layer must be of the class its media type names (see checkLayeredMap).
template <class Platform>
bool applyGridMapLayer(Platform& platform, boost::shared_ptr<robot_platforms::objects::MapLayer> layer);
template <class Platform>
bool applyLineMapLayer(Platform& platform, boost::shared_ptr<robot_platforms::objects::MapLayer> layer);
template <class Platform>
bool applyPoseMapLayer(Platform& platform, boost::shared_ptr<robot_platforms::objects::MapLayer> layer);
template <class Platform>
bool applyPointsMapLayer(Platform& platform, boost::shared_ptr<robot_platforms::objects::MapLayer> layer);

// Platform-independent pieces of the conversion.

// The grid layer of `map` with the usage of `kind`; ParseInvalidException for a handle
// without a map. The cells of a map that no other handle shares move into the layer.
boost::shared_ptr<robot_platforms::objects::GridMapLayer> gridMapLayerFromMap(features::location_provider::Map map,
                                                             features::location_provider::MapKind kind);
// A new bitmap map with the layer's origin, dimension, resolution and cells; its area spans
// dimension times resolution from the origin.
features::location_provider::BitmapMap bitmapMapFromGridLayer(const robot_platforms::objects::GridMapLayer& layer);

// A line layer with `usage` holding `lines` by name (a later line replaces an earlier one
// of the same segment id).
boost::shared_ptr<robot_platforms::objects::LineMapLayer> lineMapLayerFromLines(const std::string& usage,
                                                               const std::vector<core::Line>& lines);
// The layer's lines in key order, each with the segment id read from its entry's name.
std::vector<core::Line> linesFromLineLayer(const robot_platforms::objects::LineMapLayer& layer);
// The decimal text of the segment id as an unsigned 32-bit number.
std::string lineName(const core::Line& line);
// Leading white space, an optional sign, then the digits up to the first non-digit; no
// digits give 0. Read modulo 2^32, so every name that lineName writes reads back.
std::uint32_t segmentIdFromName(const std::string& name);

// The points layer of `map`; empty when it is no points map.
boost::shared_ptr<robot_platforms::objects::PointsMapLayer> pointsMapLayerFromMap(
    const features::location_provider::Map& map);
// A points map (timestamp 0) holding a copy of the layer's points.
features::location_provider::PointsMap pointsMapFromLayer(const robot_platforms::objects::PointsMapLayer& layer);

// The pose layer holding the home pose as its "home_dock" entry.
boost::shared_ptr<robot_platforms::objects::PoseMapLayer> poseMapLayerFromHomePose(const core::Pose& home);

// InvalidArgumentsException naming the entry when one is empty or a layer of a known media
// type is not of its class.
void checkLayeredMap(const robot_platforms::objects::LayeredMap& layeredMap);

// Rethrows `failure` when it is a lost link; returns for any other failure.
void rethrowLinkFailure(std::exception_ptr failure);

}}} // namespace kova::robot_platforms::detail

// ---------------------------------------------------------------------------------------
// Template bodies.

namespace kova { namespace robot_platforms { namespace detail {

template <class Platform>
robot_platforms::objects::LayeredMap buildLayeredMap(Platform& platform)
{
    robot_platforms::objects::LayeredMap::Layers layers;
    layers.push_back(buildGridMapLayer(platform, features::location_provider::MapKindExploreMap));
    layers.push_back(buildLineMapLayer(platform, features::artifact_provider::ArtifactUsageVirtualWall));
    layers.push_back(buildLineMapLayer(platform, features::artifact_provider::ArtifactUsageVirtualTrack));
    if (boost::shared_ptr<robot_platforms::objects::PointsMapLayer> points = buildPointsMapLayer(platform))
        layers.push_back(points);
    if (boost::shared_ptr<robot_platforms::objects::PoseMapLayer> pose = buildPoseMapLayer(platform))
        layers.push_back(pose);
    return robot_platforms::objects::LayeredMap(robot_platforms::objects::LayeredMap::Metadata(), layers);
}

template <class Platform>
boost::shared_ptr<robot_platforms::objects::GridMapLayer> buildGridMapLayer(Platform& platform,
                                                           features::location_provider::MapKind kind)
{
    using namespace features::location_provider;
    const core::Rectangle area = platform.getKnownArea(MapTypeBitmapMap, MapKindExploreMap);
    return gridMapLayerFromMap(platform.getMap(MapTypeBitmapMap, area, kind), kind);
}

template <class Platform>
boost::shared_ptr<robot_platforms::objects::LineMapLayer> buildLineMapLayer(Platform& platform,
                                                           features::artifact_provider::ArtifactUsage usage)
{
    using namespace features::artifact_provider;
    if (usage == ArtifactUsageVirtualWall)
        return lineMapLayerFromLines(layer_usage::kVirtualWalls, platform.getWalls());
    std::vector<core::Line> tracks;
    try {
        tracks = platform.getLines(ArtifactUsageVirtualTrack);
    } catch (...) {
        rethrowLinkFailure(std::current_exception());
    }
    return lineMapLayerFromLines(layer_usage::kVirtualTracks, tracks);
}

template <class Platform>
boost::shared_ptr<robot_platforms::objects::PointsMapLayer> buildPointsMapLayer(Platform& platform)
{
    using namespace features::location_provider;
    const core::Rectangle area = platform.getKnownArea(MapTypeBitmapMap, MapKindExploreMap);
    Map map;
    try {
        map = platform.getMap(MapTypePointsMap, area, MapKindPointsMap);
    } catch (const UnsupportedCommandException&) {
        return boost::shared_ptr<robot_platforms::objects::PointsMapLayer>();
    } catch (const HttpForbiddenException&) {
        return boost::shared_ptr<robot_platforms::objects::PointsMapLayer>();
    } catch (const HttpNotFoundException&) {
        return boost::shared_ptr<robot_platforms::objects::PointsMapLayer>();
    }
    return pointsMapLayerFromMap(map);
}

template <class Platform>
boost::shared_ptr<robot_platforms::objects::PoseMapLayer> buildPoseMapLayer(Platform& platform)
{
    try {
        return poseMapLayerFromHomePose(platform.getHomePose());
    } catch (const UnsupportedCommandException&) {
        return boost::shared_ptr<robot_platforms::objects::PoseMapLayer>();
    }
}

template <class Platform>
bool applyLayeredMap(Platform& platform, const robot_platforms::objects::LayeredMap& layeredMap, const core::Pose& pose)
{
    checkLayeredMap(layeredMap);
    if (!platform.setPose(pose))
        return false;
    bool accepted = true;
    for (const boost::shared_ptr<robot_platforms::objects::MapLayer>& layer : layeredMap.maps()) {
        const std::string& type = layer->getType();
        bool applied = true;
        if (type == robot_platforms::objects::GridMapLayer::kMediaType)
            applied = applyGridMapLayer(platform, layer);
        else if (type == robot_platforms::objects::LineMapLayer::kMediaType)
            applied = applyLineMapLayer(platform, layer);
        else if (type == robot_platforms::objects::PoseMapLayer::kMediaType)
            applied = applyPoseMapLayer(platform, layer);
        else if (type == robot_platforms::objects::PointsMapLayer::kMediaType)
            applied = applyPointsMapLayer(platform, layer);
        accepted = applied && accepted;
    }
    return accepted;
}

template <class Platform>
bool applyGridMapLayer(Platform& platform, boost::shared_ptr<robot_platforms::objects::MapLayer> layer)
{
    using namespace features::location_provider;
    const std::string usage = layer->getUsage();
    const boost::shared_ptr<robot_platforms::objects::GridMapLayer> grid =
        boost::dynamic_pointer_cast<robot_platforms::objects::GridMapLayer>(layer);
    const BitmapMap bitmap = bitmapMapFromGridLayer(*grid);
    // A sweep layer is recognised, but the robot takes no sweep map.
    if (usage != layer_usage::kExplore)
        return true;
    return platform.setMap(bitmap, MapTypeBitmapMap, MapKindExploreMap, false);
}

template <class Platform>
bool applyLineMapLayer(Platform& platform, boost::shared_ptr<robot_platforms::objects::MapLayer> layer)
{
    using namespace features::artifact_provider;
    const std::string usage = layer->getUsage();
    const boost::shared_ptr<robot_platforms::objects::LineMapLayer> lineLayer =
        boost::dynamic_pointer_cast<robot_platforms::objects::LineMapLayer>(layer);
    const std::vector<core::Line> lines = linesFromLineLayer(*lineLayer);
    if (usage == layer_usage::kVirtualWalls)
        return platform.addWalls(lines);
    if (usage != layer_usage::kVirtualTracks)
        return true;
    try {
        return platform.addLines(ArtifactUsageVirtualTrack, lines);
    } catch (...) {
        rethrowLinkFailure(std::current_exception());
    }
    return false;
}

template <class Platform>
bool applyPoseMapLayer(Platform& platform, boost::shared_ptr<robot_platforms::objects::MapLayer> layer)
{
    if (layer->getUsage() != layer_usage::kHomeDockPose)
        return true;
    const boost::shared_ptr<robot_platforms::objects::PoseMapLayer> poseLayer =
        boost::dynamic_pointer_cast<robot_platforms::objects::PoseMapLayer>(layer);
    const robot_platforms::objects::PoseMapLayer::Poses::const_iterator home = poseLayer->poses().find(kHomeDockEntry);
    if (home == poseLayer->poses().end())
        return true;
    try {
        return platform.setHomePose(core::Pose(home->second.pose));
    } catch (const UnsupportedCommandException&) {
        return false;
    }
}

template <class Platform>
bool applyPointsMapLayer(Platform& platform, boost::shared_ptr<robot_platforms::objects::MapLayer> layer)
{
    using namespace features::location_provider;
    if (layer->getUsage() != layer_usage::kPointsMap)
        return true;
    const boost::shared_ptr<robot_platforms::objects::PointsMapLayer> pointsLayer =
        boost::dynamic_pointer_cast<robot_platforms::objects::PointsMapLayer>(layer);
    const PointsMap points = pointsMapFromLayer(*pointsLayer);
    try {
        return platform.setMap(points, MapTypePointsMap, MapKindPointsMap, true);
    } catch (...) {
        rethrowLinkFailure(std::current_exception());
    }
    return false;
}

}}} // namespace kova::robot_platforms::detail
