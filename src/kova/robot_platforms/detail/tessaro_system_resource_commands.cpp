#include <kova/robot_platforms/detail/tessaro_tcp_commands.h>

namespace kova { namespace robot_platforms { namespace detail {

// An encoder that returns an empty command is not written yet: its operation completes at
// once with "unsupported command".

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

TessaroTcpCommand encodeRestartModule(kova::features::system_resource::RestartMode)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeStartCalibration(kova::features::system_resource::CalibrationType)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeStopCalibration()
{
    return TessaroTcpCommand("stopclabration");
}

TessaroTcpCommand encodeSetSystemParameter(const std::string&, const std::string&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetSystemParameter(const std::string&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetRobotHealth()
{
    return TessaroTcpCommand("getrobothealth");
}

TessaroTcpCommand encodeClearRobotHealth(int)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeConfigNetwork(kova::features::system_resource::NetworkMode,
        const std::map<std::string, std::string>&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetNetworkStatus()
{
    return TessaroTcpCommand("getnetworkstatus");
}

TessaroTcpCommand encodeStartHeartBeat(int)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeRefreshHeartBeat(unsigned int)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeStopHeartBeat(unsigned int)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetBinaryConfig()
{
    return TessaroTcpCommand("getbinaryconfig");
}

TessaroTcpCommand encodeGetRobotConfig()
{
    return TessaroTcpCommand("getrobotconfig");
}

TessaroTcpCommand encodeUpdateRobotConfig(const Json::Value&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeVoiceRespond()
{
    return TessaroTcpCommand("voicerespond");
}

TessaroTcpCommand encodeStartFirmwareUpgrade(const std::vector<unsigned char>&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodePublishSensorData(const std::string&, const std::string&,
        const Json::Value&)
{
    return TessaroTcpCommand();
}
}}} // namespace kova::robot_platforms::detail
