#include "command_fixture.h"

#include "support/controller_records.h"
#include "support/json_text.h"

#include <kova/json/core_value_converters.h>
#include <kova/json/map_converters.h>

namespace {

using kova::core::Pose;
using kova::core::Rectangle;
using kova::features::location_provider::BitmapMap;
using kova::features::location_provider::Map;
using kova::robot_platforms::detail::TessaroTcpClient;
using kova_test::GoldenRow;
using kova_test::IgnoreCompletion;
using kova_test::mapPackageRecord;
using kova_test::parseJson;
namespace lp = kova::features::location_provider;

using MapCommandsTest = kova_test::CommandFixture;

BitmapMap smallMap()
{
    BitmapMap map = BitmapMap::create();
    map.setMapData(-1.5f, 2.0f, 4, 2, 0.5f, {0, 0, 127, 255, 255, 255, 0, 1}, 77);
    return map;
}

TEST_F(MapCommandsTest, EveryOperationSendsItsCommandAndArgs)
{
    const IgnoreCompletion ignore;
    const BitmapMap map = smallMap();
    const Pose pose(kova::core::Location(1.5, -2.0, 0.25), kova::core::Rotation(0.5, 0.0, -0.75));
    const char* const poseJson = R"({"x":1.5,"y":-2.0,"z":0.25,"yaw":0.5,"pitch":0.0,"roll":-0.75})";
    Json::Value mapAndPose(Json::arrayValue);
    mapAndPose.append(mapPackageRecord(map, 0, 10, true));
    mapAndPose.append(parseJson(poseJson));

    const std::vector<GoldenRow> rows = {
        {"getMapData without area",
         [&](TessaroTcpClient& c) { c.getMapData(lp::MapTypeBitmapMap, Rectangle(5, 6, 0, 0), lp::MapKindSweepMap, ignore); },
         "getmapdata", parseJson(R"({"type":0,"kind":10,"partially":false})")},
        {"getMapData with area",
         [&](TessaroTcpClient& c) { c.getMapData(lp::MapTypePointsMap, Rectangle(-1, 2, 3.5, 4), lp::MapKindExploreMap, ignore); },
         "getmapdata",
         parseJson(R"({"type":1,"kind":0,"partially":false,"area":{"x":-1.0,"y":2.0,"width":3.5,"height":4.0}})")},
        {"setMapData",
         [&](TessaroTcpClient& c) { c.setMapData(map, lp::MapTypeBitmapMap, lp::MapKindSweepMap, true, ignore); },
         "setmapdata", mapPackageRecord(map, 0, 10, true)},
        {"setMapAndPose sends the package and the pose as an array",
         [&](TessaroTcpClient& c) { c.setMapAndPose(pose, map, lp::MapTypeBitmapMap, lp::MapKindSweepMap, true, ignore); },
         "setmapandpose", mapAndPose},
        {"getKnownArea",
         [&](TessaroTcpClient& c) { c.getKnownArea(lp::MapTypeBitmapMap, lp::MapKindSweepMap, ignore); },
         "getknownarea", parseJson(R"({"type":0,"kind":10,"partially":false})")},
        {"clearMap sends a bare kind", [&](TessaroTcpClient& c) { c.clearMap(lp::MapKindSweepMap, ignore); },
         "clearmap", Json::Value(10)},
        {"getLocation", [&](TessaroTcpClient& c) { c.getLocation(ignore); }, "getlocation", Json::Value()},
        {"getPose", [&](TessaroTcpClient& c) { c.getPose(ignore); }, "getpose", Json::Value()},
        {"setPose sends the pose itself", [&](TessaroTcpClient& c) { c.setPose(pose, ignore); },
         "setpose", parseJson(poseJson)},
        {"getLocalization", [&](TessaroTcpClient& c) { c.getLocalization(ignore); },
         "getlocalization", Json::Value()},
        {"setLocalization", [&](TessaroTcpClient& c) { c.setLocalization(true, ignore); },
         "setlocalization", parseJson(R"({"value":true})")},
        {"getUpdate", [&](TessaroTcpClient& c) { c.getUpdate(lp::MapKindExploreMap, ignore); },
         "getupdate", parseJson(R"({"kind":0})")},
        {"setUpdate", [&](TessaroTcpClient& c) { c.setUpdate(true, lp::MapKindExploreMap, ignore); },
         "setupdate", parseJson(R"({"value":true,"kind":0})")},
        {"getLocalizationQuality", [&](TessaroTcpClient& c) { c.getLocalizationQuality(ignore); },
         "getlocalizationquality", Json::Value()},
        {"getAuxLocation", [&](TessaroTcpClient& c) { c.getAuxLocation(ignore); },
         "getauxlocation", Json::Value()},
        {"getHomePose", [&](TessaroTcpClient& c) { c.getHomePose(ignore); }, "gethomepose", Json::Value()},
        {"setHomePose sends the pose itself", [&](TessaroTcpClient& c) { c.setHomePose(pose, ignore); },
         "sethomepose", parseJson(poseJson)},
        {"getAuxLocalizationStatus",
         [&](TessaroTcpClient& c) { c.getAuxLocalizationStatus(lp::AuxLocalizationSource(2), ignore); },
         "getauxlocalizationstatus", parseJson(R"({"source":2})")},
    };
    expectRequests(rows);
}

} // namespace
