#pragma once

namespace kova { namespace core {

// Status of an action on the controller. 2, 4 and 5 are final.
enum ActionStatus : int
{
    ActionStatusWaitingForStart = 0,
    ActionStatusRunning = 1,
    ActionStatusFinished = 2,
    ActionStatusPaused = 3,
    ActionStatusStopped = 4,
    ActionStatusError = 5
};

}} // namespace kova::core
