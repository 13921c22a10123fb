#pragma once

#include <cstdint>
#include <string>

namespace kova { namespace robot_platforms { namespace detail { namespace objects {

// What a move command returns: the action the controller started.
struct MoveActionInfo
{
    std::int64_t timestamp = 0;
    std::uint32_t id = 0;
    std::string action_name;
    int action_type = 0;
};

}}}} // namespace kova::robot_platforms::detail::objects
