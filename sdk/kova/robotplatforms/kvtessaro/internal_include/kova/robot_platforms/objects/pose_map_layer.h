#pragma once

#include <kova/core/pose.h>
#include <kova/robot_platforms/objects/map_layer.h>

#include <map>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace objects {

// One entry of a pose layer (for example the home dock).
struct PoseEntry
{
    std::string name;
    std::vector<std::string> tags;
    kova::core::Pose pose;
    bool flag = false;
    std::map<std::string, std::string> metadata;
};

// A layer of poses by name.
class PoseMapLayer : public MapLayer
{
public:
    typedef std::map<std::string, PoseEntry> Poses;

    static constexpr const char* kMediaType = "vnd.quorvik.map-layer/vnd.pose-map+binary";

    void clear() override;

    const Poses& poses() const { return poses_; }
    Poses& poses() { return poses_; }

private:
    Poses poses_;
};

}}} // namespace kova::robot_platforms::objects
