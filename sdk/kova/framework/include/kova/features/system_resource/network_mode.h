#pragma once

namespace kova { namespace features { namespace system_resource {

// Network configuration mode; controller-defined values, passed through unchanged.
enum NetworkMode : int
{
};

}}} // namespace kova::features::system_resource
