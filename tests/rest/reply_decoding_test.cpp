#include <kova/robot_platforms/detail/rest/reply_decoding.h>

#include <kova/features/location_provider/bitmap_map.h>
#include <kova/system/serialization/buffer_stream_adaptor.h>

#include "support/json_text.h"

#include <boost/asio/error.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace rest = kova::robot_platforms::detail::rest;
namespace objects = kova::robot_platforms::detail::objects;
namespace tessaro = kova::robot_platforms::tessaro;
using namespace kova::features;
using boost::system::error_code;
using kova_test::compactJson;
using Bytes = std::vector<std::uint8_t>;

struct Outcome
{
    error_code code;
    std::string result;
};

typedef Outcome (*Decoder)(const rest::Reply&);

template <class T>
Outcome decodeJson(const rest::Reply& reply)
{
    const rest::Decoded<T> decoded = rest::decodeReply<T>(reply);
    return Outcome{decoded.code, compactJson(rest::toJson(decoded.value))};
}

Outcome decodeBool(const rest::Reply& reply)
{
    const rest::Decoded<bool> decoded = rest::decodeReply<bool>(reply);
    return Outcome{decoded.code, decoded.value ? "true" : "false"};
}

Outcome decodeMap(const rest::Reply& reply)
{
    const rest::Decoded<location_provider::Map> decoded = rest::decodeReply<location_provider::Map>(reply);
    if (!decoded.value)
        return Outcome{decoded.code, "no map"};
    const Eigen::Vector2i& dimension = decoded.value.getMapDimension();
    return Outcome{decoded.code, "map " + std::to_string(dimension.x()) + "x" + std::to_string(dimension.y())};
}

Outcome decodeStarted(const rest::Reply& reply)
{
    const rest::Decoded<objects::MoveActionInfo> decoded = rest::decodeStartedAction(reply);
    return Outcome{decoded.code, compactJson(rest::toJson(decoded.value))};
}

Outcome decodeVoid(const rest::Reply& reply)
{
    return Outcome{rest::decodeVoidReply(reply), ""};
}

const Decoder boolean = &decodeBool;
const Decoder map = &decodeMap;
const Decoder none = &decodeVoid;
const Decoder startedAction = &decodeStarted;
const Decoder location = &decodeJson<kova::core::Location>;
const Decoder lines = &decodeJson<std::vector<kova::core::Line>>;
const Decoder actionStatus = &decodeJson<kova::core::ActionStatus>;
const Decoder integer = &decodeJson<int>;
const Decoder real = &decodeJson<float>;
const Decoder text = &decodeJson<std::string>;
const Decoder task = &decodeJson<objects::ScheduledTask>;
const Decoder json = &decodeJson<Json::Value>;

Bytes mapBody()
{
    location_provider::BitmapMap map = location_provider::BitmapMap::create();
    map.setMapData(-1.25f, 3.5f, 3, 2, 0.05f, {0, 127, 255, 255, 0, 1}, 0);
    Bytes bytes;
    kova::system::serialization::BufferStreamAdaptor stream(bytes);
    map.writeToStream(stream);
    return bytes;
}

const error_code ok;
const error_code noReply = tessaro::make_error_code(tessaro::connection_fail);
const error_code notJson = tessaro::make_error_code(tessaro::parse_invalid);
const error_code unreadable(22, boost::system::generic_category());
const error_code serverError = tessaro::make_error_code(tessaro::http_internal_server_error);
const error_code notFound = tessaro::make_error_code(tessaro::http_not_found);

const std::string zeroLocation = R"({"x":0.0,"y":0.0})";
const std::string kStartedAction = R"({"action_name":"MoveAction","action_type":1,"id":42,"timestamp":0})";
const std::string noAction = R"({"action_name":"","action_type":0,"id":0,"timestamp":0})";
const std::string defaultTask =
    R"({"enabled":false,"id":0,"maxWorkMinute":0,"repeat":0,"startDate":"0000-00-00T00:00:00Z","task":""})";

struct Row
{
    Decoder decoder;
    bool completed;
    long status;
    std::string body;
    error_code code;
    std::string result;
};

std::string describe(const Row& row)
{
    return "status " + std::to_string(row.status) + (row.completed ? "" : " (transfer failed)") + ", body '" +
           row.body + "'";
}

TEST(ReplyDecoding, TurnsStatusAndBodyIntoCodeAndResult)
{
    const Bytes mapForm = mapBody();
    const std::string mapBytes(mapForm.begin(), mapForm.end());
    const Row rows[] = {
        // The bool decoder: JSON read as a signed 32-bit integer, true when not 0.
        {boolean, true, 200, "true", ok, "true"},
        {boolean, true, 200, "0", ok, "false"},
        {boolean, true, 200, "false", ok, "false"},
        {boolean, true, 200, "null", ok, "false"},
        {boolean, true, 200, "2", ok, "true"},
        {boolean, true, 200, "-1", ok, "true"},
        {boolean, true, 200, "0.5", ok, "false"},
        {boolean, true, 200, "-1.5\n", ok, "true"},
        {boolean, true, 201, "1 // created", ok, "true"},
        {boolean, true, 200, "\"yes\"", unreadable, "false"},
        {boolean, true, 200, "[1]", unreadable, "false"},
        {boolean, true, 200, "{}", unreadable, "false"},
        {boolean, true, 200, "2147483648", unreadable, "false"},
        {boolean, true, 200, "", notJson, "false"},
        {boolean, true, 204, "", notJson, "false"},
        {boolean, true, 200, "tru", notJson, "false"},
        // JSON decoders.
        {location, true, 200, R"({"x":1.5,"y":-2})", ok, R"({"x":1.5,"y":-2.0})"},
        {location, true, 200, "", notJson, zeroLocation},
        {location, true, 204, "", notJson, zeroLocation},
        {location, true, 299, "{\"x\":", notJson, zeroLocation},
        {location, true, 200, "[1,2]", unreadable, zeroLocation},
        {actionStatus, true, 200, R"({"code":3})", ok, R"({"code":3})"},
        {integer, true, 200, "2.7", ok, "2"},
        {integer, true, 200, "true", ok, "1"},
        {integer, true, 200, "2147483648", unreadable, "0"},
        {real, true, 200, "0.1", ok, "0.10000000149011612"},
        {real, true, 200, "\"0.1\"", unreadable, "0.0"},
        {text, true, 200, "\"idle\"", ok, "\"idle\""},
        {text, true, 200, "5", unreadable, "\"\""},
        {json, true, 200, "{\"b\":[1],\"a\":null} trailing", ok, R"({"a":null,"b":[1]})"},
        {json, true, 200, "", notJson, "null"},
        // A converter failing half-way hands on a fresh T().
        {lines, true, 200, R"([{"id":1},7])", unreadable, "[]"},
        {task, true, 200, R"({"id":5,"enabled":true,"task":7})", unreadable, defaultTask},
        // 404: success with T() for JSON results, code 404 for bool, map and no result.
        {location, true, 404, "{\"x\":1}", ok, zeroLocation},
        {lines, true, 404, "", ok, "[]"},
        {actionStatus, true, 404, "", ok, R"({"code":0})"},
        {integer, true, 404, "7", ok, "0"},
        {json, true, 404, "{}", ok, "null"},
        {boolean, true, 404, "true", notFound, "false"},
        {map, true, 404, mapBytes, notFound, "no map"},
        {none, true, 404, "", notFound, ""},
        // The action a motion operation started: a JSON result, but a 404 fails.
        {startedAction, true, 404, kStartedAction, notFound, noAction},
        {startedAction, true, 200, kStartedAction, ok, kStartedAction},
        {startedAction, true, 200, "[]", unreadable, noAction},
        {startedAction, true, 500, kStartedAction, serverError, noAction},
        // Error statuses; their bodies are not read.
        {boolean, true, 400, "true", tessaro::make_error_code(tessaro::http_bad_request), "false"},
        {location, true, 401, "{}", tessaro::make_error_code(tessaro::http_unauthorized), zeroLocation},
        {none, true, 403, "", tessaro::make_error_code(tessaro::http_forbidden), ""},
        {integer, true, 504, "1", tessaro::make_error_code(tessaro::http_gateway_timeout), "0"},
        {boolean, true, 402, "true", serverError, "false"},
        {location, true, 405, "", serverError, zeroLocation},
        {none, true, 418, "", serverError, ""},
        {integer, true, 500, "1", serverError, "0"},
        {map, true, 502, mapBytes, serverError, "no map"},
        {boolean, true, 503, "", serverError, "false"},
        {none, true, 505, "", serverError, ""},
        {text, true, 599, "\"x\"", serverError, "\"\""},
        {boolean, true, 999, "1", serverError, "false"},
        // No complete reply: a failed transfer (refused, cut off, a reply libcurl could not
        // read such as a status "2x0"), no status, an interim or a redirect status.
        {boolean, false, 0, "", noReply, "false"},
        {none, false, 0, "", noReply, ""},
        {location, false, 200, R"({"x":1,"y":2})", noReply, zeroLocation},
        {map, false, 200, mapBytes, noReply, "no map"},
        {none, false, 200, "", noReply, ""},
        {json, true, 0, "{}", noReply, "null"},
        {boolean, true, 100, "true", noReply, "false"},
        {location, true, 101, "", noReply, zeroLocation},
        {none, true, 199, "", noReply, ""},
        {boolean, true, 300, "true", noReply, "false"},
        {json, true, 301, "{}", noReply, "null"},
        {none, true, 304, "", noReply, ""},
        {map, true, 399, mapBytes, noReply, "no map"},
        // The map decoder reads the stream form.
        {map, true, 200, mapBytes, ok, "map 3x2"},
        {map, true, 200, "", unreadable, "no map"},
        {map, true, 200, mapBytes.substr(0, mapBytes.size() - 1), unreadable, "no map"},
        // The decoder without result never reads the body.
        {none, true, 200, "not json", ok, ""},
        {none, true, 204, "", ok, ""},
    };
    for (const Row& row : rows) {
        const Bytes body(row.body.begin(), row.body.end());
        const Outcome outcome = row.decoder(rest::Reply{error_code(), row.completed, row.status, &body});
        EXPECT_EQ(row.code, outcome.code) << describe(row) << ": " << outcome.code.message();
        EXPECT_EQ(row.result, outcome.result) << describe(row);
    }
}

TEST(ReplyDecoding, HandsATransportErrorOnWhateverTheReplyHolds)
{
    const error_code aborted = boost::asio::error::operation_aborted;
    const Bytes body{'1'};
    const rest::Reply reply{aborted, true, 200, &body};
    for (const Decoder decoder : {boolean, map, none, location, integer, json})
        EXPECT_EQ(aborted, decoder(reply).code);
    EXPECT_EQ("false", boolean(reply).result);
    EXPECT_EQ("0", integer(reply).result);
}

// Every JSON result type answers the status rules alike and hands on T() with each error.
template <class T>
class JsonReplyDecoding : public testing::Test
{
};

typedef testing::Types<
    kova::core::Rectangle, kova::core::Location, kova::core::Pose, int, location_provider::PointPDF,
    location_provider::AuxLocalizationStatus, motion_planner::Path, std::string, float, objects::MoveActionInfo,
    kova::core::ActionStatus, system_resource::PowerStatus, objects::TessaroVtmVersionInfo,
    system_resource::LaserScan, system_resource::DeviceInfo, system_resource::BaseHealthInfo,
    system_resource::NetworkStatus, std::vector<kova::core::Line>, std::vector<impact_sensor::ImpactSensorInfo>,
    std::map<int, impact_sensor::ImpactSensorValue>, std::vector<impact_sensor::ImpactSensorValue>,
    impact_sensor::ImpactSensorValue, std::vector<objects::ScheduledTask>, objects::ScheduledTask,
    objects::UpdateInfo, objects::UpdateProgress, Json::Value>
    JsonResultTypes;
TYPED_TEST_SUITE(JsonReplyDecoding, JsonResultTypes);

TYPED_TEST(JsonReplyDecoding, AnswersTheStatusRules)
{
    const std::string fresh = compactJson(rest::toJson(TypeParam()));
    const Bytes empty;
    const Bytes notJsonBody{'{'};
    const struct
    {
        bool completed;
        long status;
        const Bytes* body;
        error_code code;
    } rows[] = {
        {true, 404, &notJsonBody, ok},
        {true, 200, &empty, notJson},
        {true, 200, &notJsonBody, notJson},
        {true, 500, &notJsonBody, serverError},
        {true, 301, &empty, noReply},
        {false, 0, &empty, noReply},
    };
    for (const auto& row : rows) {
        const Outcome outcome = decodeJson<TypeParam>(rest::Reply{error_code(), row.completed, row.status, row.body});
        EXPECT_EQ(row.code, outcome.code) << row.status;
        EXPECT_EQ(fresh, outcome.result) << row.status;
    }
}

} // namespace
