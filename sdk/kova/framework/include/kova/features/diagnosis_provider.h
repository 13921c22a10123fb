#pragma once

#include <json/value.h>

#include <string>

namespace kova { namespace features {

// Sends one diagnosis command with JSON arguments to the controller and returns its
// answer. Not a feature of the platform; the platform creates it over its client. Owned
// through a shared pointer to the concrete class (the destructor here is not virtual).
class DiagnosisProvider
{
public:
    virtual Json::Value invoke(const std::string& command, const Json::Value& args) = 0;

protected:
    ~DiagnosisProvider() = default;
};

}} // namespace kova::features
