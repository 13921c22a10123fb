#include <kova/robot_platforms/detail/tessaro_tcp_commands.h>

namespace kova { namespace robot_platforms { namespace detail {

// An encoder that returns an empty command is not written yet: its operation completes at
// once with "unsupported command".

TessaroTcpCommand encodeGetLines(kova::features::artifact_provider::ArtifactUsage)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeAddLine(kova::features::artifact_provider::ArtifactUsage,
        const kova::core::Line&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeAddLines(kova::features::artifact_provider::ArtifactUsage,
        const std::vector<kova::core::Line>&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeRemoveLineById(kova::features::artifact_provider::ArtifactUsage,
        unsigned int)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeClearLines(kova::features::artifact_provider::ArtifactUsage)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeMoveLine(kova::features::artifact_provider::ArtifactUsage,
        const kova::core::Line&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeMoveLines(kova::features::artifact_provider::ArtifactUsage,
        const std::vector<kova::core::Line>&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeStartSweep()
{
    return TessaroTcpCommand("startsweep");
}

TessaroTcpCommand encodeGoHome()
{
    return TessaroTcpCommand("backhome");
}

TessaroTcpCommand encodeGetSensors()
{
    return TessaroTcpCommand("getsensors");
}

TessaroTcpCommand encodeGetSensorValues()
{
    return TessaroTcpCommand("getsensorvalues");
}

TessaroTcpCommand encodeGetSensorValues(const std::vector<int>&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetSensorValue(int)
{
    return TessaroTcpCommand();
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

TessaroTcpCommand encodeDiagnosis(const std::string&, const Json::Value&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetRobotTrack(int)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetSweepArea()
{
    return TessaroTcpCommand("getsweeparea");
}

TessaroTcpCommand encodeGetStatistics(kova::features::statistics_provider::StatisticsOption)
{
    return TessaroTcpCommand();
}
}}} // namespace kova::robot_platforms::detail
