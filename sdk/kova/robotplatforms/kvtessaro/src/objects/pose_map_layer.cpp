/*
 * Empties the poses first, then whatever state the base class resets.
 */
#include <kova/robot_platforms/objects/pose_map_layer.h>

namespace kova { namespace robot_platforms { namespace objects {

void PoseMapLayer::clear()
{
    poses_.clear();
    MapLayer::clear();
}

}}} // namespace kova::robot_platforms::objects
