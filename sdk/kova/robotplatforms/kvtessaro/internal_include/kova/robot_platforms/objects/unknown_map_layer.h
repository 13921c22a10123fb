#pragma once

#include <kova/robot_platforms/objects/map_layer.h>

#include <cstdint>
#include <vector>

namespace kova { namespace robot_platforms { namespace objects {

// A layer of an unrecognised media type: its raw body.
class UnknownMapLayer : public MapLayer
{
public:
    void clear() override;

    const std::vector<std::uint8_t>& data() const { return data_; }
    std::vector<std::uint8_t>& data() { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

}}} // namespace kova::robot_platforms::objects
