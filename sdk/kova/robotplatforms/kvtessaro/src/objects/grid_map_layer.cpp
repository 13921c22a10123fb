#include <kova/robot_platforms/objects/grid_map_layer.h>

#include <boost/lexical_cast.hpp>

namespace kova { namespace robot_platforms { namespace objects {

GridMapLayer::GridMapLayer()
    : dimension_(Eigen::Vector2i::Zero())
    , resolution_(Eigen::Vector2f::Zero())
{
}

void GridMapLayer::clear()
{
    origin_ = kova::core::Location();
    mapData_.clear();
    dimension_.setZero();
    resolution_.setZero();
    MapLayer::clear();
}

void GridMapLayer::setOrigin(const kova::core::Location& origin)
{
    metadata()["origin_x"] = boost::lexical_cast<std::string>(origin.x());
    metadata()["origin_y"] = boost::lexical_cast<std::string>(origin.y());
    origin_ = origin;
}

void GridMapLayer::setDimension(const Eigen::Vector2i& dimension)
{
    metadata()["dimension_width"] = boost::lexical_cast<std::string>(dimension.x());
    metadata()["dimension_height"] = boost::lexical_cast<std::string>(dimension.y());
    dimension_ = dimension;
}

void GridMapLayer::setResolution(const Eigen::Vector2f& resolution)
{
    metadata()["resolution_x"] = boost::lexical_cast<std::string>(resolution.x());
    metadata()["resolution_y"] = boost::lexical_cast<std::string>(resolution.y());
    resolution_ = resolution;
}

}}} // namespace kova::robot_platforms::objects
