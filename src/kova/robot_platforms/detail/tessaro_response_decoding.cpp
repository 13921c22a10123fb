#include <kova/robot_platforms/detail/tessaro_response_decoding.h>

#include <kova/json/json_reading.h>

namespace kova { namespace robot_platforms { namespace detail {

template <>
bool readResult<bool>(const Json::Value& result)
{
    return json::readInt(json::member(result, "code")) != 0;
}

}}} // namespace kova::robot_platforms::detail
