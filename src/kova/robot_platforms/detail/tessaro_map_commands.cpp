#include <kova/robot_platforms/detail/tessaro_tcp_commands.h>

namespace kova { namespace robot_platforms { namespace detail {

// An encoder that returns an empty command is not written yet: its operation completes at
// once with "unsupported command".

TessaroTcpCommand encodeGetMapData(const kova::features::location_provider::MapType&,
        const kova::core::Rectangle&, const kova::features::location_provider::MapKind&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeSetMapData(const kova::features::location_provider::Map&,
        const kova::features::location_provider::MapType&,
        const kova::features::location_provider::MapKind&, bool)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeSetMapAndPose(const kova::core::Pose&,
        const kova::features::location_provider::Map&,
        const kova::features::location_provider::MapType&,
        const kova::features::location_provider::MapKind&, bool)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetKnownArea(const kova::features::location_provider::MapType&,
        const kova::features::location_provider::MapKind&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeClearMap(const kova::features::location_provider::MapKind&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetLocation()
{
    return TessaroTcpCommand("getlocation");
}

TessaroTcpCommand encodeGetPose()
{
    return TessaroTcpCommand("getpose");
}

TessaroTcpCommand encodeSetPose(const kova::core::Pose&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetLocalization()
{
    return TessaroTcpCommand("getlocalization");
}

TessaroTcpCommand encodeSetLocalization(bool)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetUpdate(kova::features::location_provider::MapKind)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeSetUpdate(bool, kova::features::location_provider::MapKind)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetLocalizationQuality()
{
    return TessaroTcpCommand("getlocalizationquality");
}

TessaroTcpCommand encodeGetAuxLocation()
{
    return TessaroTcpCommand("getauxlocation");
}

TessaroTcpCommand encodeGetHomePose()
{
    return TessaroTcpCommand("gethomepose");
}

TessaroTcpCommand encodeSetHomePose(kova::core::Pose)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetAuxLocalizationStatus(kova::features::location_provider::AuxLocalizationSource)
{
    return TessaroTcpCommand();
}
}}} // namespace kova::robot_platforms::detail
