#pragma once

#include <boost/optional.hpp>

namespace kova { namespace features { namespace motion_planner {

// Bits of MoveOptions::flags.
enum MoveOptionFlag : int
{
    MoveOptionAppending = 0x01,
    MoveOptionMilestone = 0x02,
    MoveOptionNoSmooth = 0x04,
    MoveOptionKeyPoints = 0x08,
    MoveOptionPrecise = 0x10,
    MoveOptionWithYaw = 0x20,
    MoveOptionReturnUnreachableDirectly = 0x40
};

struct MoveOptions
{
    int flags = 0;                          // MoveOptionFlag bits; none by default
    boost::optional<double> speed_ratio;    // unset: the controller's own speed
};

}}} // namespace kova::features::motion_planner
