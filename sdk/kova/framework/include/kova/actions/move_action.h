#pragma once

#include <kova/actions/detail/move_action_impl.h>
#include <kova/core/action.h>
#include <kova/features/motion_planner/path.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace actions {

// Handle of a motion action; copies share the implementation.
class MoveAction : public core::Action
{
public:
    MoveAction();
    explicit MoveAction(const boost::shared_ptr<detail::MoveActionImpl>& impl);
    MoveAction(const MoveAction& other);
    MoveAction& operator=(const MoveAction& other);
    ~MoveAction();

    // `action` as a motion action; empty when it is empty or no motion action. Never throws.
    static MoveAction fromAction(const core::Action& action);

    features::motion_planner::Path getRemainingPath() const;
    features::motion_planner::Path getRemainingMilestones() const;
    int getRuntime() const;
};

}} // namespace kova::actions
