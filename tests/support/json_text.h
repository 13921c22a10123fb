#pragma once

#include <json/value.h>

#include <string>

namespace kova_test {

// Parses JSON text; a test fails (via exception) on malformed text.
Json::Value parseJson(const std::string& text);

// Compact text of a value, members sorted by key.
std::string compactJson(const Json::Value& value);

} // namespace kova_test
