#pragma once

#include <kova/robot_platforms/objects/map_layer.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace kova { namespace robot_platforms { namespace objects {

// A described list of map layers. Copies share the layer objects.
class LayeredMap
{
public:
    typedef std::map<std::string, std::string> Metadata;
    typedef std::vector<boost::shared_ptr<MapLayer>> Layers;

    LayeredMap() = default;
    LayeredMap(const Metadata& metadata, const Layers& maps)
        : metadata_(metadata)
        , maps_(maps)
    {
    }

    const Metadata& metadata() const { return metadata_; }
    Metadata& metadata() { return metadata_; }

    const Layers& maps() const { return maps_; }
    Layers& maps() { return maps_; }

private:
    Metadata metadata_;
    Layers maps_;
};

}}} // namespace kova::robot_platforms::objects
