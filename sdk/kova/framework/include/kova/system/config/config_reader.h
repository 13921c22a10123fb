#pragma once

#include <string>

#include <json/value.h>

#include <kova/system/util/format_attribute.h>

namespace kova { namespace system { namespace config {

// Readers of configuration values. A number may be a JSON number (a boolean counts as 1
// or 0) or a text with units (see units::parse), converted to base units. Every failure
// is logged at WARN on "kova.system.config" with the offending JSON and gives false,
// leaving the output as it was.

bool readValue(const Json::Value& node, float& out);
// The member `key` of an object node (a null node counts as an empty object); `defaultValue`
// when the member is absent.
bool readField(const Json::Value& node, const std::string& key, float& out, float defaultValue);

// Logs the formatted message and then "Config content: " with the node; returns false.
bool reportConfigError(const Json::Value& node, const char* format, ...) KOVA_PRINTF_FORMAT(2, 3);
// Logs the formatted message only; returns false.
bool reportConfigError(const char* format, ...) KOVA_PRINTF_FORMAT(1, 2);

}}} // namespace kova::system::config
