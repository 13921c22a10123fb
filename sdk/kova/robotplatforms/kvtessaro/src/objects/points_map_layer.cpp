/*
 * Empties the points first, then whatever state the base class resets.
 */
#include <kova/robot_platforms/objects/points_map_layer.h>

namespace kova { namespace robot_platforms { namespace objects {

void PointsMapLayer::clear()
{
    points_.clear();
    MapLayer::clear();
}

}}} // namespace kova::robot_platforms::objects
