#include <kova/robot_platforms/detail/tessaro_response_decoding.h>

#include <kova/json/json_reading.h>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

int readCode(const Json::Value& result)
{
    return json::readInt(json::member(result, "code"));
}

} // namespace

template <>
bool readResult<bool>(const Json::Value& result)
{
    return readCode(result) != 0;
}

template <>
core::ActionStatus readResult<core::ActionStatus>(const Json::Value& result)
{
    return static_cast<core::ActionStatus>(readCode(result));
}

}}} // namespace kova::robot_platforms::detail
