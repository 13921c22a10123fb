// Random results into the reply decoding of every result type. The first byte picks the
// type, the rest is the result's JSON text; its status is derived as the connection does,
// and the handler must be called exactly once, with a value only on success.
#include <kova/core/line.h>
#include <kova/robot_platforms/detail/tessaro_response_decoding.h>
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include "fuzz_support.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kova::features;
namespace core = kova::core;
namespace detail = kova::robot_platforms::detail;
namespace objects = kova::robot_platforms::detail::objects;

using kova_fuzz::check;

// Counts the handler's calls for one result type. The lambda ignores its arguments, so T needs no
// comparison, and a decoder that drops or repeats the call shows up in the count.
template <class T>
void decodeAs(const Json::Value& result)
{
    int calls = 0;
    const boost::function<void(const boost::system::error_code&, T)> handler =
        [&calls](const boost::system::error_code&, T) { ++calls; };
    // The status comes from the same result that is decoded, so the two agree. Json::Value(result)
    // is a fresh temporary copy, which leaves the caller's value untouched.
    detail::decodeResult<T>(handler, detail::TessaroTcpConnection::statusOf(result), Json::Value(result));
    check(calls == 1);
}

// Takes the decodeResult overload for replies without a value, whose handler receives the error
// code alone.
void decodeVoid(const Json::Value& result)
{
    int calls = 0;
    const boost::function<void(const boost::system::error_code&)> handler =
        [&calls](const boost::system::error_code&) { ++calls; };
    detail::decodeResult(handler, detail::TessaroTcpConnection::statusOf(result), Json::Value(result));
    check(calls == 1);
}

// One plain signature for decodeVoid and every decodeAs instantiation, so that they fit in one
// table.
typedef void (*Decoder)(const Json::Value&);

// The position in this table is what the first input byte selects. Inserting or reordering entries
// changes the type that an existing input exercises.
const Decoder kDecoders[] = {
    &decodeVoid,
    &decodeAs<bool>,
    &decodeAs<int>,
    &decodeAs<unsigned int>,
    &decodeAs<float>,
    &decodeAs<std::string>,
    &decodeAs<Json::Value>,
    &decodeAs<core::Pose>,
    &decodeAs<core::Location>,
    &decodeAs<core::Rectangle>,
    &decodeAs<core::ActionStatus>,
    &decodeAs<std::vector<core::Line>>,
    &decodeAs<impact_sensor::ImpactSensorValue>,
    &decodeAs<std::vector<impact_sensor::ImpactSensorInfo>>,
    &decodeAs<std::vector<impact_sensor::ImpactSensorValue>>,
    &decodeAs<std::map<int, impact_sensor::ImpactSensorValue>>,
    &decodeAs<location_provider::AuxLocalizationStatus>,
    &decodeAs<location_provider::Map>,
    &decodeAs<location_provider::PointPDF>,
    &decodeAs<motion_planner::Path>,
    &decodeAs<system_resource::BaseHealthInfo>,
    &decodeAs<system_resource::DeviceInfo>,
    &decodeAs<system_resource::LaserScan>,
    &decodeAs<system_resource::NetworkStatus>,
    &decodeAs<system_resource::PowerStatus>,
    &decodeAs<objects::MoveActionInfo>,
    &decodeAs<objects::SystemResourceInfo>,
    &decodeAs<objects::TessaroVtmVersionInfo>,
    &decodeAs<objects::UpdateInfo>,
    &decodeAs<objects::UpdateProgress>,
};
// Taken from the array itself, so a new entry becomes reachable without another edit.
const std::size_t kDecoderCount = sizeof(kDecoders) / sizeof(kDecoders[0]);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kova_fuzz::quietStandardError();
    // An empty input has no selector byte, and size - 1 below would wrap around.
    if (size == 0)
        return 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    Json::Value result;
    // Text that does not parse reaches no decoder. With 30 entries, a first byte of 31 gives index
    // 1, the bool decoder.
    if (kova_fuzz::parseJson(text, text + size - 1, result))
        kDecoders[data[0] % kDecoderCount](result);
    return 0;
}
