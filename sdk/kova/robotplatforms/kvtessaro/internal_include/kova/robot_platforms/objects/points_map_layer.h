#pragma once

#include <kova/features/location_provider/point_pdf.h>
#include <kova/robot_platforms/objects/map_layer.h>

#include <vector>

namespace kova { namespace robot_platforms { namespace objects {

// A layer of points with their uncertainty.
class PointsMapLayer : public MapLayer
{
public:
    typedef std::vector<kova::features::location_provider::PointPDF> Points;

    static constexpr const char* kMediaType = "vnd.quorvik.map-layer/vnd.points-map+binary";

    void clear() override;

    const Points& points() const { return points_; }
    Points& points() { return points_; }

private:
    Points points_;
};

}}} // namespace kova::robot_platforms::objects
