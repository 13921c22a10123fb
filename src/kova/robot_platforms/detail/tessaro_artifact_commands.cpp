/*
 * Builds the controller's commands by pairing a command name with its JSON arguments; nothing is
 * sent and no state is kept here. The line operations share three helpers that choose between wall
 * and line commands by usage and put the usage into the arguments. The other encoders use a fixed
 * name with either no arguments or a small object of them.
 */
#include <kova/robot_platforms/detail/tessaro_tcp_commands.h>

#include <kova/json/artifact_converters.h>
#include <kova/json/impact_sensor_converters.h>
#include <kova/json/statistics_converters.h>

namespace kova { namespace robot_platforms { namespace detail {

using features::artifact_provider::ArtifactUsage;
using features::artifact_provider::ArtifactUsageVirtualWall;

namespace {

// {key: value, "usage": usage}, built before the command is chosen: a usage without a
// name throws std::invalid_argument here, before anything is sent.
template <class T>
Json::Value lineArgs(const char* key, const T& value, ArtifactUsage usage)
{
    Json::Value args;
    args[key] = json::toJson<T>(value);
    // Added for walls too, although their command name already tells them apart: adding one wall
    // sends "addwall" with both "line" and "usage".
    args["usage"] = json::toJson(usage);
    return args;
}

// Virtual walls (usage 0) have commands of their own; other usages share the line commands.
const char* lineCommand(ArtifactUsage usage, const char* wallCommand, const char* otherCommand)
{
    return usage == ArtifactUsageVirtualWall ? wallCommand : otherCommand;
}

// "getwalls" and "clearwalls" take no arguments; the line commands name the usage.
TessaroTcpCommand usageCommand(ArtifactUsage usage, const char* wallCommand, const char* otherCommand)
{
    // Leaves before the usage is converted, so the wall commands go out without an arguments
    // object.
    if (usage == ArtifactUsageVirtualWall)
        return TessaroTcpCommand(wallCommand);
    Json::Value args;
    args["usage"] = json::toJson(usage);
    return TessaroTcpCommand(otherCommand, args);
}

} // namespace

TessaroTcpCommand encodeGetLines(ArtifactUsage usage)
{
    return usageCommand(usage, "getwalls", "getlines");
}

TessaroTcpCommand encodeAddLine(ArtifactUsage usage, const core::Line& line)
{
    const Json::Value args = lineArgs("line", line, usage);
    return TessaroTcpCommand(lineCommand(usage, "addwall", "addline"), args);
}

TessaroTcpCommand encodeAddLines(ArtifactUsage usage, const std::vector<core::Line>& lines)
{
    // The whole vector travels under "lines" in one command; an empty one is encoded like any
    // other.
    const Json::Value args = lineArgs("lines", lines, usage);
    return TessaroTcpCommand(lineCommand(usage, "addwalls", "addlines"), args);
}

TessaroTcpCommand encodeRemoveLineById(ArtifactUsage usage, unsigned int id)
{
    // The explicit std::uint32_t selects the JSON converter instead of leaving the choice to
    // deduction from the parameter's type.
    const Json::Value args = lineArgs<std::uint32_t>("id", id, usage);
    return TessaroTcpCommand(lineCommand(usage, "clearwallbyid", "removelinebyid"), args);
}

TessaroTcpCommand encodeClearLines(ArtifactUsage usage)
{
    return usageCommand(usage, "clearwalls", "clearlines");
}

TessaroTcpCommand encodeMoveLine(ArtifactUsage usage, const core::Line& line)
{
    // Moving has no wall variant: walls and other lines share "moveline", and only the "usage"
    // argument tells them apart. The same holds for "movelines".
    return TessaroTcpCommand("moveline", lineArgs("line", line, usage));
}

TessaroTcpCommand encodeMoveLines(ArtifactUsage usage, const std::vector<core::Line>& lines)
{
    return TessaroTcpCommand("movelines", lineArgs("lines", lines, usage));
}

TessaroTcpCommand encodeStartSweep()
{
    return TessaroTcpCommand("startsweep");
}

TessaroTcpCommand encodeGoHome()
{
    // The command is named "backhome", unlike the operation, so search for both words when tracing
    // it.
    return TessaroTcpCommand("backhome");
}

TessaroTcpCommand encodeGetSensors()
{
    return TessaroTcpCommand("getsensors");
}

// Asks for all sensors. The two encoders below narrow the request, and each has its own command
// name and argument key: "sensors" for a list, "sensorId" for one.
TessaroTcpCommand encodeGetSensorValues()
{
    return TessaroTcpCommand("getsensorvalues");
}

TessaroTcpCommand encodeGetSensorValues(const std::vector<int>& sensorIds)
{
    Json::Value args;
    // An empty list still gives the by-id command with no ids; it does not turn into the request
    // for all sensors.
    args["sensors"] = json::toJson(sensorIds);
    return TessaroTcpCommand("getsensorvaluesbyid", args);
}

TessaroTcpCommand encodeGetSensorValue(int sensorId)
{
    Json::Value args;
    args["sensorId"] = sensorId;
    return TessaroTcpCommand("getsensorvalue", args);
}

TessaroTcpCommand encodeGetFirmwareInfo()
{
    return TessaroTcpCommand("getfirmwareinfo");
}

TessaroTcpCommand encodeStartFirmwareUpdate()
{
    return TessaroTcpCommand("startfirmwareupdate");
}

TessaroTcpCommand encodeGetFirmwareProgress()
{
    return TessaroTcpCommand("getfirmwareprogress");
}

// Wraps one command in another: the outer name is always "diagnosis", while the caller's command
// and arguments become the members "command" and "args" of the outer arguments.
TessaroTcpCommand encodeDiagnosis(const std::string& command, const Json::Value& args)
{
    Json::Value request;
    request["args"] = args;
    request["command"] = command;
    return TessaroTcpCommand("diagnosis", request);
}

TessaroTcpCommand encodeGetRobotTrack(int count)
{
    Json::Value args;
    // Sent as given; no range is applied here.
    args["count"] = count;
    return TessaroTcpCommand("getrobottrack", args);
}

TessaroTcpCommand encodeGetSweepArea()
{
    return TessaroTcpCommand("getsweeparea");
}

TessaroTcpCommand encodeGetStatistics(features::statistics_provider::StatisticsOption option)
{
    Json::Value args;
    args["option"] = json::toJson(option);
    return TessaroTcpCommand("getstatistics", args);
}

}}} // namespace kova::robot_platforms::detail
