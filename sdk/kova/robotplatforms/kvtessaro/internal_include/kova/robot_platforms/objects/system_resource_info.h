#pragma once

namespace kova { namespace robot_platforms { namespace detail { namespace objects {

// The controller's compact power report.
struct SystemResourceInfo
{
    int battery_percentage = 0;
    int board_temperature = 0; // degrees: the controller's tenths divided by 10, truncated
    bool is_charging = false;
    bool dcin_connected = false;
    bool on_dock = false;
};

}}}} // namespace kova::robot_platforms::detail::objects
