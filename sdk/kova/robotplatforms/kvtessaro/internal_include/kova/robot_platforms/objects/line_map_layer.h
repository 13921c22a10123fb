#pragma once

#include <kova/core/location.h>
#include <kova/robot_platforms/objects/map_layer.h>

#include <map>
#include <string>

namespace kova { namespace robot_platforms { namespace objects {

// One entry of a line layer: a named segment from start to end.
struct Line
{
    std::string name;
    kova::core::Location start;
    kova::core::Location end;
    std::map<std::string, std::string> metadata;
};

// A layer of line segments by name (virtual walls, virtual tracks).
class LineMapLayer : public MapLayer
{
public:
    typedef std::map<std::string, Line> Lines;

    static constexpr const char* kMediaType = "vnd.quorvik.map-layer/vnd.line-map+binary";

    void clear() override;

    const Lines& lines() const { return lines_; }
    Lines& lines() { return lines_; }

private:
    Lines lines_;
};

}}} // namespace kova::robot_platforms::objects
