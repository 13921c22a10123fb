#pragma once

#include <kova/core/pose.h>
#include <kova/features/location_provider/bitmap_map.h>

namespace kova { namespace robot_platforms { namespace detail { namespace objects {

// A bitmap map of what the robot sees, with the robot's pose in it. Copies share the map.
struct EyeshotMapWithPose
{
    features::location_provider::BitmapMap eyeshotMap;
    core::Pose mapRobotPose;
};

}}}} // namespace kova::robot_platforms::detail::objects
