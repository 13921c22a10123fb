#pragma once

#include <map>
#include <string>

namespace kova { namespace features { namespace system_resource {

// Network properties of the controller by name.
struct NetworkStatus
{
    std::map<std::string, std::string> status;
};

}}} // namespace kova::features::system_resource
