/*
 * Empties the raw data first, then whatever state the base class resets.
 */
#include <kova/robot_platforms/objects/unknown_map_layer.h>

namespace kova { namespace robot_platforms { namespace objects {

void UnknownMapLayer::clear()
{
    data_.clear();
    MapLayer::clear();
}

}}} // namespace kova::robot_platforms::objects
