#pragma once

#include <cstdint>
#include <string>

namespace kova { namespace features { namespace system_resource {

// One entry of the controller's health report; level and component are controller
// enumerations carried as int.
struct BaseError
{
    int id = 0;
    std::uint32_t errorCode = 0;
    int level = 0;
    int component = 1;
    std::uint16_t componentErrorCode = 0;
    std::string message;
};

}}} // namespace kova::features::system_resource
