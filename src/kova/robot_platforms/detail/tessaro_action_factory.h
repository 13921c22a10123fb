#pragma once

#include <kova/actions/move_action.h>
#include <kova/robot_platforms/detail/tessaro_async_client.h>
#include <kova/robot_platforms/objects/move_action_info.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace robot_platforms { namespace detail {

// The action of a controller's action record, over `client`. The type decides: 1 "MoveAction",
// 2 "RotateAction", 3 "BackHomeAction", 6 "KeypointsMoveAction", 7 "RecoverLocalizationAction"
// give move actions, 4 "SweepAction" and 5 "SweepSpotAction" sweep actions. Of another type,
// a record named "SweepAction" gives a sweep action and one with another non-empty name a move
// action, both with the record's name; an empty name gives an empty MoveAction. Never fails.
kova::actions::MoveAction createActionFromInfo(boost::shared_ptr<TessaroAsyncClient> client,
                                               const objects::MoveActionInfo& info);

// The record of an action: id, name and the type of the name ("MoveAction" 1, "RotateAction" 2,
// "BackHomeAction" 3, "SweepAction" 4, "SweepSpotAction" 5, any other 8); an empty handle gives
// id 0, no name and type 0. The time stamp stays 0.
objects::MoveActionInfo actionToInfo(kova::actions::MoveAction action);

}}} // namespace kova::robot_platforms::detail
