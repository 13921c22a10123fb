/*
 * Settles from values already in hand whether an operation may go ahead. sweepPlannerOf reports a
 * planner of another kind by an empty handle and does not throw; requireSweepPlanner is where such
 * an empty handle becomes an exception.
 */
#include <kova/robot_platforms/detail/platform_guards.h>

#include <kova/features/sweep_motion_planner/detail/sweep_motion_planner_name.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

// The network mode that joins a network named by the option "ssid".
const features::system_resource::NetworkMode kModeWithSsid = static_cast<features::system_resource::NetworkMode>(1);

} // namespace

features::SweepMotionPlanner sweepPlannerOf(const features::MotionPlanner& planner)
{
    // The name decides the kind, and the cast waits for the match, so a planner with another name
    // is not cast at all.
    if (planner.getName() == features::detail::kSweepMotionPlannerName)
        return planner.cast<features::SweepMotionPlanner>();
    return features::SweepMotionPlanner();
}

features::SweepMotionPlanner requireSweepPlanner(const features::SweepMotionPlanner& planner, const char* file,
                                                 const char* function, int line)
{
    if (!planner) {
        UnauthorizedRequestException refused("Unauthorized request");
        // The location must be set before the throw: it is the caller's place, handed in, not this
        // function's.
        refused.setLocation(file, function, line);
        throw refused;
    }
    return planner;
}

bool networkOptionsAccepted(features::system_resource::NetworkMode mode,
                            const std::map<std::string, std::string>& options)
{
    if (mode != kModeWithSsid)
        return true;
    const std::map<std::string, std::string>::const_iterator ssid = options.find("ssid");
    // The end test comes first because an end iterator must not be dereferenced.
    return ssid != options.end() && !ssid->second.empty();
}

}}} // namespace kova::robot_platforms::detail
