#include <kova/robot_platforms/objects/map_layer.h>

namespace kova { namespace robot_platforms { namespace objects {

MapLayer::MapLayer() = default;

MapLayer::~MapLayer() = default;

void MapLayer::clear()
{
    metadata_.clear();
    name_.clear();
    usage_.clear();
    type_.clear();
}

void MapLayer::setName(const std::string& name)
{
    metadata_["name"] = name;
    name_ = name;
}

void MapLayer::setUsage(const std::string& usage)
{
    metadata_["usage"] = usage;
    usage_ = usage;
}

void MapLayer::setType(const std::string& type)
{
    metadata_["type"] = type;
    type_ = type;
}

}}} // namespace kova::robot_platforms::objects
