#include <kova/robot_platforms/detail/tessaro_tcp_commands.h>

#include <kova/json/system_resource_converters.h>

namespace kova { namespace robot_platforms { namespace detail {

using namespace features::system_resource;

namespace {

// {"operation": operation, key: value}: the heartbeat command's start, refresh and stop.
template <class T>
TessaroTcpCommand heartbeatCommand(const char* operation, const char* key, T value)
{
    Json::Value args;
    args["operation"] = operation;
    args[key] = json::toJson<T>(value);
    return TessaroTcpCommand("heartbeat", args);
}

} // namespace

TessaroTcpCommand encodeGetSystemResource()
{
    return TessaroTcpCommand("getsystemresource");
}

TessaroTcpCommand encodeGetPowerStatus()
{
    return TessaroTcpCommand("getpowerstatus");
}

TessaroTcpCommand encodeWakeUp()
{
    return TessaroTcpCommand("wakeup");
}

TessaroTcpCommand encodeGetVtmVersion()
{
    return TessaroTcpCommand("getvtmversion");
}

TessaroTcpCommand encodeGetLaserScan()
{
    return TessaroTcpCommand("getlaserscan");
}

TessaroTcpCommand encodeGetDeviceInfo()
{
    return TessaroTcpCommand("getdeviceinfo");
}

TessaroTcpCommand encodeRestartModule(RestartMode mode)
{
    return TessaroTcpCommand("restartmodule", json::toJson(mode));
}

TessaroTcpCommand encodeStartCalibration(CalibrationType type)
{
    return TessaroTcpCommand("startcalibration", json::toJson(type));
}

TessaroTcpCommand encodeStopCalibration()
{
    // The controller's own spelling.
    return TessaroTcpCommand("stopclabration");
}

TessaroTcpCommand encodeSetSystemParameter(const std::string& param, const std::string& value)
{
    Json::Value args;
    args["param"] = param;
    args["value"] = value;
    return TessaroTcpCommand("setsystemparameter", args);
}

TessaroTcpCommand encodeGetSystemParameter(const std::string& param)
{
    Json::Value args;
    args["param"] = param;
    return TessaroTcpCommand("getsystemparameter", args);
}

TessaroTcpCommand encodeGetRobotHealth()
{
    return TessaroTcpCommand("getrobothealth");
}

TessaroTcpCommand encodeClearRobotHealth(int errorId)
{
    return TessaroTcpCommand("clearrobothealth", Json::Value(errorId));
}

TessaroTcpCommand encodeConfigNetwork(NetworkMode mode, const std::map<std::string, std::string>& options)
{
    Json::Value args;
    args["networkmode"] = json::toJson(mode);
    args["option"] = json::toJson(options);
    return TessaroTcpCommand("confignetwork", args);
}

TessaroTcpCommand encodeGetNetworkStatus()
{
    return TessaroTcpCommand("getnetworkstatus");
}

TessaroTcpCommand encodeStartHeartBeat(int timeout)
{
    return heartbeatCommand<int>("start", "timeout", timeout);
}

TessaroTcpCommand encodeRefreshHeartBeat(unsigned int token)
{
    return heartbeatCommand<std::uint32_t>("refresh", "token", token);
}

TessaroTcpCommand encodeStopHeartBeat(unsigned int token)
{
    return heartbeatCommand<std::uint32_t>("stop", "token", token);
}

TessaroTcpCommand encodeGetBinaryConfig()
{
    return TessaroTcpCommand("getbinaryconfig");
}

TessaroTcpCommand encodeGetRobotConfig()
{
    return TessaroTcpCommand("getrobotconfig");
}

TessaroTcpCommand encodeUpdateRobotConfig(const Json::Value& config)
{
    Json::Value args;
    args["custom_config"] = config;
    return TessaroTcpCommand("updaterobotconfig", args);
}

TessaroTcpCommand encodeVoiceRespond()
{
    return TessaroTcpCommand("voicerespond");
}

TessaroTcpCommand encodeStartFirmwareUpgrade(const std::vector<unsigned char>& binary)
{
    TessaroTcpCommand command("startfwupgrade");
    command.args["binary"] = json::toJson(binary);
    return command;
}

TessaroTcpCommand encodePublishSensorData(const std::string& topic, const std::string& datatype,
        const Json::Value& data)
{
    Json::Value args;
    args["data"] = data;
    args["datatype"] = datatype;
    args["topic"] = topic;
    return TessaroTcpCommand("publishsensordata", args);
}

}}} // namespace kova::robot_platforms::detail
