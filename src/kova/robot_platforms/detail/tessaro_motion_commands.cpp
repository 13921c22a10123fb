#include <kova/robot_platforms/detail/tessaro_tcp_commands.h>

namespace kova { namespace robot_platforms { namespace detail {

// An encoder that returns an empty command is not written yet: its operation completes at
// once with "unsupported command".

TessaroTcpCommand encodeGetActionStage(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetRemainingPath(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetRemainingMilestones(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetActionReason(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetRuntime(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetSweepTimeById(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetSweepAreaById(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeSweepSpot(const kova::core::Location&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeMoveTo(const std::vector<kova::core::Location>&,
        const kova::features::motion_planner::MoveOptions&, float)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeMoveBy(const kova::core::Direction&,
        const kova::features::motion_planner::MoveOptions&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeMoveBy(float, const kova::features::motion_planner::MoveOptions&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeRotateTo(const kova::core::Rotation&,
        const kova::features::motion_planner::MoveOptions&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeRotate(const kova::core::Rotation&,
        const kova::features::motion_planner::MoveOptions&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeRecoverLocalization(const kova::core::Rectangle&,
        const kova::features::motion_planner::RecoverLocalizationOptions&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeCancelAction(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetActionStatus(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetCurrentAction()
{
    return TessaroTcpCommand("getcurrentaction");
}

TessaroTcpCommand encodeSearchPath(const kova::core::Location&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeSetMovementEnable(bool)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeGetMovementEnable()
{
    return TessaroTcpCommand("getmovementenable");
}

TessaroTcpCommand encodePauseAction(const unsigned int&)
{
    return TessaroTcpCommand();
}

TessaroTcpCommand encodeResumeAction(const unsigned int&)
{
    return TessaroTcpCommand();
}
}}} // namespace kova::robot_platforms::detail
