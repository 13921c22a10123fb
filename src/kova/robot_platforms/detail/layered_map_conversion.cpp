/*
 * Converts between map layers and the maps, lines and poses that a platform exchanges, for use by
 * the build and apply templates. On a read, the functions ending in FromMap, FromLines or
 * FromHomePose wrap robot data in a layer and set its media type and usage, the two values by
 * which the apply side later picks a write. On a write, checkLayeredMap runs first, and the
 * reverse functions then unpack each layer. rethrowLinkFailure lets those templates swallow a
 * refusal without hiding a lost connection.
 */
#include <kova/robot_platforms/detail/layered_map_conversion.h>

#include <kova/system/util/string_utils.h>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

using features::location_provider::BitmapMap;
using features::location_provider::Map;
using features::location_provider::MapKind;
using features::location_provider::PointsMap;

// A fixed set of characters, so parsing a name does not depend on the locale as std::isspace
// would.
bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The class that a known media type names, or nothing for another type.
template <class Layer>
bool isOfClassOf(const boost::shared_ptr<robot_platforms::objects::MapLayer>& layer)
{
    // A layer of another media type passes, as it makes no claim about its class; only a matching
    // type with a failed cast is a mismatch.
    return layer->getType() != Layer::kMediaType || boost::dynamic_pointer_cast<Layer>(layer);
}

// Returns the text for the error message of checkLayeredMap, or null when the layer fits its media
// type.
const char* expectedClass(const boost::shared_ptr<robot_platforms::objects::MapLayer>& layer)
{
    if (!isOfClassOf<robot_platforms::objects::GridMapLayer>(layer))
        return "a grid map layer";
    if (!isOfClassOf<robot_platforms::objects::LineMapLayer>(layer))
        return "a line map layer";
    if (!isOfClassOf<robot_platforms::objects::PoseMapLayer>(layer))
        return "a pose map layer";
    if (!isOfClassOf<robot_platforms::objects::PointsMapLayer>(layer))
        return "a points map layer";
    return nullptr;
}

} // namespace

// `map` is taken by value so that a temporary, as buildGridMapLayer passes, can be the only handle
// and give up its cells. A caller that keeps its own handle raises the use count, gets a copy made
// and finds its map unchanged.
boost::shared_ptr<robot_platforms::objects::GridMapLayer> gridMapLayerFromMap(Map map, MapKind kind)
{
    if (!map)
        KOVA_THROW(ParseInvalidException, "the map read delivered no map");
    const boost::shared_ptr<robot_platforms::objects::GridMapLayer> layer(new robot_platforms::objects::GridMapLayer);
    layer->setType(robot_platforms::objects::GridMapLayer::kMediaType);
    // Any kind other than the sweep map is labelled as explore.
    layer->setUsage(kind == features::location_provider::MapKindSweepMap ? layer_usage::kSweep
                                                                          : layer_usage::kExplore);
    const Eigen::Vector2f& origin = map.getMapOrigin();
    layer->setOrigin(core::Location(origin.x(), origin.y(), 0.0));
    layer->setDimension(map.getMapDimension());
    layer->setResolution(map.getMapResolution());
    // Cells of a map that no other handle shares are taken over rather than copied.
    if (map.impl().use_count() == 1)
        layer->mapData().swap(map.getMapData());
    else
        layer->mapData() = map.getMapData();
    return layer;
}

BitmapMap bitmapMapFromGridLayer(const robot_platforms::objects::GridMapLayer& layer)
{
    const BitmapMap bitmap = BitmapMap::create();
    const float originX = static_cast<float>(layer.getOrigin().x());
    const float originY = static_cast<float>(layer.getOrigin().y());
    const Eigen::Vector2i& dimension = layer.getDimension();
    const Eigen::Vector2f& resolution = layer.getResolution();
    bitmap.getMapOrigin() = Eigen::Vector2f(originX, originY);
    bitmap.getMapDimension() = dimension;
    bitmap.getMapResolution() = resolution;
    // The area follows from the other fields: 200 by 100 cells at 0.05 per cell span 10 by 5 from
    // the origin.
    bitmap.getMapArea() = core::Rectangle(originX, originY, static_cast<float>(dimension.x()) * resolution.x(),
                                          static_cast<float>(dimension.y()) * resolution.y());
    // Copied, since the layer is const and must keep its cells.
    bitmap.getMapData() = layer.mapData();
    return bitmap;
}

std::string lineName(const core::Line& line)
{
    // The cast to unsigned keeps names free of a sign: id -1 becomes "4294967295", which
    // segmentIdFromName and the cast in linesFromLineLayer turn back into -1.
    return system::util::toString(static_cast<unsigned int>(static_cast<std::uint32_t>(line.segmentId())));
}

std::uint32_t segmentIdFromName(const std::string& name)
{
    std::string::const_iterator it = name.begin();
    while (it != name.end() && isWhiteSpace(*it))
        ++it;
    bool negative = false;
    if (it != name.end() && (*it == '+' || *it == '-')) {
        negative = *it == '-';
        ++it;
    }
    // Unsigned arithmetic wraps instead of overflowing, so no length of digits is an error:
    // "4294967297" gives 1, " +12ab" gives 12 and "-1" gives 4294967295.
    std::uint32_t value = 0;
    for (; it != name.end() && *it >= '0' && *it <= '9'; ++it)
        value = value * 10u + static_cast<std::uint32_t>(*it - '0');
    return negative ? 0u - value : value;
}

boost::shared_ptr<robot_platforms::objects::LineMapLayer> lineMapLayerFromLines(const std::string& usage,
                                                               const std::vector<core::Line>& lines)
{
    const boost::shared_ptr<robot_platforms::objects::LineMapLayer> layer(new robot_platforms::objects::LineMapLayer);
    layer->setType(robot_platforms::objects::LineMapLayer::kMediaType);
    layer->setUsage(usage);
    for (const core::Line& line : lines) {
        robot_platforms::objects::Line entry;
        entry.name = lineName(line);
        entry.start = core::Location(line.startP().x(), line.startP().y(), 0.0);
        entry.end = core::Location(line.endP().x(), line.endP().y(), 0.0);
        // Key and entry name are the same text, so finding a line by key and reading its id from
        // the name agree.
        layer->lines()[entry.name] = entry;
    }
    return layer;
}

std::vector<core::Line> linesFromLineLayer(const robot_platforms::objects::LineMapLayer& layer)
{
    std::vector<core::Line> lines;
    lines.reserve(layer.lines().size());
    for (const robot_platforms::objects::LineMapLayer::Lines::value_type& keyed : layer.lines()) {
        const robot_platforms::objects::Line& entry = keyed.second;
        core::Line line(core::Point(static_cast<float>(entry.start.x()), static_cast<float>(entry.start.y())),
                        core::Point(static_cast<float>(entry.end.x()), static_cast<float>(entry.end.y())));
        // The id comes from the entry's name, not from its key. Names without leading digits all
        // give 0, so such lines share one id.
        line.segmentId() = static_cast<std::int32_t>(segmentIdFromName(entry.name));
        lines.push_back(line);
    }
    return lines;
}

boost::shared_ptr<robot_platforms::objects::PointsMapLayer> pointsMapLayerFromMap(const Map& map)
{
    // An absent map is a normal outcome here, unlike in gridMapLayerFromMap, because a robot may
    // have no points map; buildLayeredMap then leaves the layer out.
    if (!map)
        return boost::shared_ptr<robot_platforms::objects::PointsMapLayer>();
    const PointsMap points = PointsMap::fromMap(map);
    if (!points)
        return boost::shared_ptr<robot_platforms::objects::PointsMapLayer>();
    const boost::shared_ptr<robot_platforms::objects::PointsMapLayer> layer(
        new robot_platforms::objects::PointsMapLayer);
    layer->setType(robot_platforms::objects::PointsMapLayer::kMediaType);
    layer->setUsage(layer_usage::kPointsMap);
    const std::size_t count = points.getPointCount();
    layer->points().reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        layer->points().push_back(points.point(i));
    return layer;
}

PointsMap pointsMapFromLayer(const robot_platforms::objects::PointsMapLayer& layer)
{
    PointsMap points = PointsMap::create(0);
    // Sized before the loop, which assigns through point(i) and does not append.
    points.resize(layer.points().size());
    for (std::size_t i = 0; i < layer.points().size(); ++i)
        points.point(i) = layer.points()[i];
    return points;
}

boost::shared_ptr<robot_platforms::objects::PoseMapLayer> poseMapLayerFromHomePose(const core::Pose& home)
{
    const boost::shared_ptr<robot_platforms::objects::PoseMapLayer> layer(new robot_platforms::objects::PoseMapLayer);
    layer->setUsage(layer_usage::kHomeDockPose);
    layer->setType(robot_platforms::objects::PoseMapLayer::kMediaType);
    robot_platforms::objects::PoseEntry entry;
    entry.name = kHomeDockEntry;
    entry.pose = home;
    // applyPoseMapLayer looks the pose up by this key, and without the entry it writes nothing and
    // still reports success.
    layer->poses()[kHomeDockEntry] = entry;
    return layer;
}

// The apply templates dereference the result of their dynamic cast without testing it, so this
// check must come before them. It also runs ahead of setPose, so a malformed map changes nothing
// on the robot.
void checkLayeredMap(const robot_platforms::objects::LayeredMap& layeredMap)
{
    for (std::size_t i = 0; i < layeredMap.maps().size(); ++i) {
        const boost::shared_ptr<robot_platforms::objects::MapLayer>& layer = layeredMap.maps()[i];
        // Entries are numbered from 0 in the message, as in the vector.
        const std::string entry = "layered map entry " + system::util::toString(static_cast<unsigned long>(i));
        if (!layer)
            KOVA_THROW(InvalidArgumentsException, entry + " holds no layer");
        if (const char* expected = expectedClass(layer))
            KOVA_THROW(InvalidArgumentsException, entry + " (usage \"" + layer->getUsage() + "\", type \"" +
                                                      layer->getType() + "\") is not " + expected);
    }
}

// `failure` must not be null, as std::rethrow_exception requires; callers pass
// std::current_exception() from inside a catch block. Rethrowing is how the type of a stored
// exception can be tested, and the bare `throw` passes on the original object, derived type
// included. After a normal return the caller applies its own fallback: buildLineMapLayer keeps an
// empty track list, and the apply templates return false.
void rethrowLinkFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ConnectionFailException&) {
        throw;
    } catch (const ConnectionLostException&) {
        throw;
    } catch (const ConnectionTimeOutException&) {
        throw;
    } catch (const RequestTimeOutException&) {
        throw;
    } catch (...) {
    }
}

}}} // namespace kova::robot_platforms::detail
