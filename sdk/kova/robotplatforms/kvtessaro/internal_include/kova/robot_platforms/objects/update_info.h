#pragma once

#include <string>

namespace kova { namespace robot_platforms { namespace detail { namespace objects {

// Firmware versions: installed and available.
struct UpdateInfo
{
    std::string current_version;
    std::string new_version;
    std::string new_version_change_log;
    std::string new_version_release_date;
};

}}}} // namespace kova::robot_platforms::detail::objects
