#pragma once

// JSON forms of the controller's protocol records.

#include <kova/json/json_converter.h>
#include <kova/robot_platforms/objects/move_action_info.h>
#include <kova/robot_platforms/objects/system_resource_info.h>
#include <kova/robot_platforms/objects/tessaro_vtm_version_info.h>
#include <kova/robot_platforms/objects/update_info.h>
#include <kova/robot_platforms/objects/update_progress.h>

namespace kova { namespace json {

// {"timestamp": time stamp,"id": uint,"action_name","action_type": int}
KOVA_JSON_CONVERTER(robot_platforms::detail::objects::MoveActionInfo)
// {"battery_percentage","board_temperature10": tenths,"is_charging","dcin_connected","on_dock"}
KOVA_JSON_CONVERTER(robot_platforms::detail::objects::SystemResourceInfo)
// {"vtm_version","timestamp"}
KOVA_JSON_CONVERTER(robot_platforms::detail::objects::TessaroVtmVersionInfo)
// {"current_version","new_version","new_version_change_log","new_version_release_date"}
KOVA_JSON_CONVERTER(robot_platforms::detail::objects::UpdateInfo)
// {"current_step","current_step_name","current_step_progess","total_steps","status"}
KOVA_JSON_CONVERTER(robot_platforms::detail::objects::UpdateProgress)

}} // namespace kova::json
