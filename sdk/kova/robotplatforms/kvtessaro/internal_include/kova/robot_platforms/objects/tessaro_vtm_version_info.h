#pragma once

#include <cstdint>
#include <string>

namespace kova { namespace robot_platforms { namespace detail { namespace objects {

struct TessaroVtmVersionInfo
{
    std::int64_t timestamp = 0;
    std::string vtm_version;
};

}}}} // namespace kova::robot_platforms::detail::objects
