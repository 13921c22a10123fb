#pragma once

#include <kova/core/location.h>
#include <kova/robot_platforms/objects/map_layer.h>

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace kova { namespace robot_platforms { namespace objects {

// A layer holding a grid of cell bytes. The setters also describe their value as text in
// the metadata ("origin_x", "origin_y", "dimension_width", "dimension_height",
// "resolution_x", "resolution_y").
class GridMapLayer : public MapLayer
{
public:
    static constexpr const char* kMediaType = "vnd.quorvik.map-layer/vnd.grid-map+binary";

    GridMapLayer();

    // Zero origin, dimension and resolution, no cells; then the base is cleared.
    void clear() override;

    const kova::core::Location& getOrigin() const { return origin_; }
    kova::core::Location& getOrigin() { return origin_; }
    void setOrigin(const kova::core::Location& origin);

    const Eigen::Vector2i& getDimension() const { return dimension_; }
    Eigen::Vector2i& getDimension() { return dimension_; }
    void setDimension(const Eigen::Vector2i& dimension);

    const Eigen::Vector2f& getResolution() const { return resolution_; }
    Eigen::Vector2f& getResolution() { return resolution_; }
    void setResolution(const Eigen::Vector2f& resolution);

    // Cell bytes, row by row.
    const std::vector<std::uint8_t>& mapData() const { return mapData_; }
    std::vector<std::uint8_t>& mapData() { return mapData_; }

private:
    kova::core::Location origin_;
    Eigen::Vector2i dimension_;
    Eigen::Vector2f resolution_;
    std::vector<std::uint8_t> mapData_;
};

}}} // namespace kova::robot_platforms::objects
