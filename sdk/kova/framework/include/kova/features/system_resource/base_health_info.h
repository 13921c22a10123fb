#pragma once

#include <kova/features/system_resource/base_error.h>

#include <vector>

namespace kova { namespace features { namespace system_resource {

struct BaseHealthInfo
{
    bool hasWarning = false;
    bool hasError = false;
    bool hasFatal = false;
    std::vector<BaseError> baseError;
};

}}} // namespace kova::features::system_resource
