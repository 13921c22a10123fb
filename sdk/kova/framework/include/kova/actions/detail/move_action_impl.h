#pragma once

#include <kova/core/detail/action_impl.h>
#include <kova/features/motion_planner/path.h>

namespace kova { namespace actions { namespace detail {

// A motion action: an action with a path.
class MoveActionImpl : public core::detail::ActionImpl
{
public:
    MoveActionImpl();
    ~MoveActionImpl() override;

    virtual features::motion_planner::Path getRemainingPath() = 0;
    virtual features::motion_planner::Path getRemainingMilestones() = 0;
    virtual int getRuntime() = 0;
};

}}} // namespace kova::actions::detail
