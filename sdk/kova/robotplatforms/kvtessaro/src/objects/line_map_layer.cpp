#include <kova/robot_platforms/objects/line_map_layer.h>

namespace kova { namespace robot_platforms { namespace objects {

void LineMapLayer::clear()
{
    lines_.clear();
    MapLayer::clear();
}

}}} // namespace kova::robot_platforms::objects
