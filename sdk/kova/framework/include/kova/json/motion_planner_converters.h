#pragma once

// JSON forms of directions, action statuses, paths and the move and recovery options.

#include <kova/core/action_status.h>
#include <kova/core/direction.h>
#include <kova/features/motion_planner/move_options.h>
#include <kova/features/motion_planner/path.h>
#include <kova/features/motion_planner/recover_localization_options.h>
#include <kova/json/core_value_converters.h>

namespace kova { namespace json {

// An int.
KOVA_JSON_CONVERTER(core::Direction)
// {"code": int}; read without a range check.
KOVA_JSON_CONVERTER(core::ActionStatus)
// {"path_points": point list}; the reader returns a new path.
KOVA_JSON_CONVERTER(features::motion_planner::Path)
// {"flags": [names of the set bits], "speed_ratio" when set}; unknown names are ignored.
KOVA_JSON_CONVERTER(features::motion_planner::MoveOptions)
// {"max_recover_time": int} when set, else null.
KOVA_JSON_CONVERTER(features::motion_planner::RecoverLocalizationOptions)

}} // namespace kova::json
