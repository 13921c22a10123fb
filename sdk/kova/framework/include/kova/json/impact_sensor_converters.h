#pragma once

// JSON forms of impact-sensor descriptions and values.

#include <kova/features/impact_sensor/impact_sensor_info.h>
#include <kova/features/impact_sensor/impact_sensor_value.h>
#include <kova/json/core_value_converters.h>

#include <map>

namespace kova { namespace json {

// {"id","pose","type","kind","refreshFreq"}; an absent "kind" reads as 2 for a non-zero
// type and 0 otherwise.
KOVA_JSON_CONVERTER(features::impact_sensor::ImpactSensorInfo)
// {"time": uint,"value": real}
KOVA_JSON_CONVERTER(features::impact_sensor::ImpactSensorValue)
// An object keyed by the sensor id in decimal, null when empty; members whose names are
// not integers are skipped, and a value that is not an object reads as an empty map.
KOVA_JSON_CONVERTER(std::map<int, features::impact_sensor::ImpactSensorValue>)

}} // namespace kova::json
