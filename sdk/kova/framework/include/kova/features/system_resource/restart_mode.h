#pragma once

namespace kova { namespace features { namespace system_resource {

// Module restart mode; controller-defined values, passed through unchanged.
enum RestartMode : int
{
};

}}} // namespace kova::features::system_resource
