#pragma once

#include <cstdint>
#include <string>

namespace kova { namespace robot_platforms { namespace detail { namespace objects {

// Progress of a firmware update; current_step and status are controller enumerations.
struct UpdateProgress
{
    int current_step = 0;
    std::uint32_t total_steps = 0;
    std::string current_step_name;
    std::uint32_t current_step_progess = 0; // spelt as its JSON key
    int status = 0;
};

}}}} // namespace kova::robot_platforms::detail::objects
