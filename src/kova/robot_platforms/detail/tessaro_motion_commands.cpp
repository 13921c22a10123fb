/*
 * Builds the controller commands for moves, rotations, sweeping and running actions, as a command
 * name with JSON arguments. Commands about one action go through actionCommand and the two
 * rotations through rotationCommand, so the argument keys are set in one place for each group. A
 * move to points is the one case where the input also chooses the command name, by its option
 * flags. No argument is checked: ids, angles and point lists go out as they come.
 */
#include <kova/robot_platforms/detail/tessaro_tcp_commands.h>

#include <kova/json/core_value_converters.h>
#include <kova/json/motion_planner_converters.h>

namespace kova { namespace robot_platforms { namespace detail {

using features::motion_planner::MoveOptions;

namespace {

// {"id": id}: the argument of every command about a running action.
TessaroTcpCommand actionCommand(const char* name, unsigned int id)
{
    Json::Value args;
    // The explicit template argument selects the 32-bit conversion, the width in which
    // TessaroMoveActionImpl keeps its id.
    args["id"] = json::toJson<std::uint32_t>(id);
    return TessaroTcpCommand(name, args);
}

// {"angle": yaw, "options": options}: pitch and roll are not sent.
TessaroTcpCommand rotationCommand(const char* name, const core::Rotation& rotation, const MoveOptions& options)
{
    Json::Value args;
    args["angle"] = rotation.yaw();
    args["options"] = json::toJson(options);
    return TessaroTcpCommand(name, args);
}

// Mask of the flags that a command name can express. With appending 1 and milestone 2 it is 3, and
// any bit outside it makes encodeMoveTo send the options themselves.
const int targetFlags = features::motion_planner::MoveOptionAppending | features::motion_planner::MoveOptionMilestone;

// The command of a move to points whose options hold no flag beyond appending and milestone.
const char* targetsCommand(int flags)
{
    // With appending 1 and milestone 2: flags 0 give "movetotargets", 1 "movewithappendtargets", 2
    // "moveto" and 3 "movewithappend". The names ending in "targets" are thus the ones without
    // milestone.
    const bool appending = (flags & features::motion_planner::MoveOptionAppending) != 0;
    const bool milestone = (flags & features::motion_planner::MoveOptionMilestone) != 0;
    if (appending)
        return milestone ? "movewithappend" : "movewithappendtargets";
    return milestone ? "moveto" : "movetotargets";
}

} // namespace

// Command names are not uniform: this one and "actionstatus" have no "get" in front, while the
// other queries by id do. Take the name from the string, not from the encoder.
TessaroTcpCommand encodeGetActionStage(const unsigned int& id)
{
    return actionCommand("actionstage", id);
}

TessaroTcpCommand encodeGetRemainingPath(const unsigned int& id)
{
    return actionCommand("getremainingpath", id);
}

TessaroTcpCommand encodeGetRemainingMilestones(const unsigned int& id)
{
    return actionCommand("getremainingmilestones", id);
}

TessaroTcpCommand encodeGetActionReason(const unsigned int& id)
{
    return actionCommand("getactionreason", id);
}

TessaroTcpCommand encodeGetRuntime(const unsigned int& id)
{
    return actionCommand("getruntime", id);
}

TessaroTcpCommand encodeGetSweepTimeById(const unsigned int& id)
{
    return actionCommand("getsweeptimebyid", id);
}

TessaroTcpCommand encodeGetSweepAreaById(const unsigned int& id)
{
    return actionCommand("getsweepareabyid", id);
}

// The location sits under a "point" key here, while encodeSearchPath sends it bare.
TessaroTcpCommand encodeSweepSpot(const core::Location& location)
{
    Json::Value args;
    args["point"] = json::toJson(location);
    return TessaroTcpCommand("sweepspot", args);
}

// Options with a flag beyond appending and milestone go out whole, with the yaw; otherwise
// the two flags choose the command and only the points are sent.
TessaroTcpCommand encodeMoveTo(const std::vector<core::Location>& points, const MoveOptions& options, float yaw)
{
    Json::Value args;
    args["points"] = json::toJson(points);
    // Flags 3 leave 0 after the mask, so the yaw and the rest of the options are dropped. Flags 5
    // leave 4, so the command is "moveto" with options and yaw, and the appending bit travels only
    // inside the options. "moveto" therefore occurs in two shapes: points alone, for flags 2, and
    // points with options and yaw.
    if ((options.flags & ~targetFlags) == 0)
        return TessaroTcpCommand(targetsCommand(options.flags), args);
    args["options"] = json::toJson(options);
    args["yaw"] = json::toJson(yaw);
    return TessaroTcpCommand("moveto", args);
}

TessaroTcpCommand encodeMoveBy(const core::Direction& direction, const MoveOptions& options)
{
    Json::Value args;
    args["direction"] = json::toJson(direction);
    args["options"] = json::toJson(options);
    return TessaroTcpCommand("moveby", args);
}

// Shares the command name with the direction form; the key, "theta" or "direction", is what tells
// the two apart.
TessaroTcpCommand encodeMoveBy(float theta, const MoveOptions& options)
{
    Json::Value args;
    args["theta"] = json::toJson(theta);
    args["options"] = json::toJson(options);
    return TessaroTcpCommand("moveby", args);
}

// Same arguments as encodeRotate, so the command name alone carries the difference between the
// two.
TessaroTcpCommand encodeRotateTo(const core::Rotation& rotation, const MoveOptions& options)
{
    return rotationCommand("rotateto", rotation, options);
}

TessaroTcpCommand encodeRotate(const core::Rotation& rotation, const MoveOptions& options)
{
    return rotationCommand("rotate", rotation, options);
}

TessaroTcpCommand encodeRecoverLocalization(const core::Rectangle& area,
        const features::motion_planner::RecoverLocalizationOptions& options)
{
    Json::Value args;
    args["area"] = json::toJson(area);
    args["options"] = json::toJson(options);
    return TessaroTcpCommand("recoverlocalization", args);
}

// The id is not tested, so 0, which TessaroMoveActionImpl reports as empty, is encoded like any
// other.
TessaroTcpCommand encodeCancelAction(const unsigned int& id)
{
    return actionCommand("cancelaction", id);
}

TessaroTcpCommand encodeGetActionStatus(const unsigned int& id)
{
    return actionCommand("actionstatus", id);
}

// Takes no id, since the question is which action is current.
TessaroTcpCommand encodeGetCurrentAction()
{
    return TessaroTcpCommand("getcurrentaction");
}

TessaroTcpCommand encodeSearchPath(const core::Location& location)
{
    return TessaroTcpCommand("searchpath", json::toJson(location));
}

TessaroTcpCommand encodeSetMovementEnable(bool value)
{
    // Gives {"value": true} or {"value": false}, the same shape as the switch commands for maps.
    Json::Value args;
    args["value"] = value;
    return TessaroTcpCommand("setmovementenable", args);
}

TessaroTcpCommand encodeGetMovementEnable()
{
    return TessaroTcpCommand("getmovementenable");
}

TessaroTcpCommand encodePauseAction(const unsigned int& id)
{
    return actionCommand("pauseaction", id);
}

TessaroTcpCommand encodeResumeAction(const unsigned int& id)
{
    return actionCommand("resumeaction", id);
}

}}} // namespace kova::robot_platforms::detail
