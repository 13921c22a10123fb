#pragma once

#include <kova/features/motion_planner.h>
#include <kova/features/sweep_motion_planner.h>
#include <kova/features/system_resource/network_mode.h>

#include <map>
#include <string>

namespace kova { namespace robot_platforms { namespace detail {

// The guards that both platforms put in front of their forwarders; none sends anything.

// The motion planner as a sweep planner; empty when it is none.
features::SweepMotionPlanner sweepPlannerOf(const features::MotionPlanner& planner);

// The sweep planner for one of the sweep operations. Throws UnauthorizedRequestException
// "Unauthorized request", located at the caller's file, function and line, when the platform
// has none.
features::SweepMotionPlanner requireSweepPlanner(const features::SweepMotionPlanner& planner, const char* file,
                                                 const char* function, int line);

// False when `mode` joins a network (mode 1) and the options name none: no "ssid", or an
// empty one. Every other mode passes whatever its options hold.
bool networkOptionsAccepted(features::system_resource::NetworkMode mode,
                            const std::map<std::string, std::string>& options);

}}} // namespace kova::robot_platforms::detail
