/*
 * Drives LocationProvider through TessaroLocationProviderImpl against a fake controller and checks
 * both directions: the command and JSON arguments a call sends, and the value it makes of the
 * reply. The operations sit as rows in one table given to expectRows; a row holds a title, the
 * command, the reply to serve, the call with its own checks, and the arguments expected on the
 * wire. Two smaller tests cover a call that sends nothing and refusals that come out as
 * exceptions. There the reply has to be set before the call that consumes it.
 */
#include <kova/features/location_provider.h>
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/json/core_value_converters.h>
#include <kova/json/map_converters.h>
#include <kova/robot_platforms/detail/tessaro_location_provider_impl.h>
#include <kova/robot_platforms/tessaro_exceptions.h>

#include "feature_fixture.h"
#include "support/controller_records.h"
#include "support/json_text.h"

#include <boost/make_shared.hpp>

namespace {

using kova::core::Location;
using kova::core::Pose;
using kova::core::Rectangle;
using kova::core::Rotation;
using kova::features::LocationProvider;
using kova::features::location_provider::BitmapMap;
using kova::features::location_provider::Map;
using kova::robot_platforms::detail::TessaroLocationProviderImpl;
using kova_test::boolResult;
using kova_test::mapPackageRecord;
using kova_test::parseJson;
namespace lp = kova::features::location_provider;

class LocationProviderTest : public kova_test::FeatureFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, because the next line hands client, which belongs to the base
        // fixture, to the implementation.
        FeatureFixture::SetUp();
        provider = LocationProvider(boost::make_shared<TessaroLocationProviderImpl>(client));
    }

    // Default-constructed, so it has no implementation until SetUp assigns one.
    LocationProvider provider;
};

TEST_F(LocationProviderTest, EveryOperationSendsItsCommandAndReturnsTheAnswer)
{
    BitmapMap bitmap = BitmapMap::create();
    // The byte list has 4 * 2 = 8 entries, one per cell. They include both ends of the byte range
    // and unequal neighbours, so a cut or reordered buffer shows up when getMapData is compared.
    bitmap.setMapData(-1.5f, 2.0f, 4, 2, 0.5f, {0, 0, 127, 255, 255, 255, 0, 1}, 0);
    // x, y and z differ from each other, as do yaw, pitch and roll, so a swapped pair cannot
    // compare equal. Rotation takes yaw, pitch and roll in that order, as the JSON below shows.
    const Pose pose(Location(1.5, -2.0, 0.25), Rotation(0.5, 0.0, -0.75));
    const Json::Value poseJson = parseJson(R"({"x":1.5,"y":-2.0,"z":0.25,"yaw":0.5,"pitch":0.0,"roll":-0.75})");
    // setMapAndPose sends an array rather than an object, with the map package at index 0 and the
    // pose at index 1. The package carries type 1, kind 10 and a true partial flag, matching the
    // call in its row.
    Json::Value mapAndPose(Json::arrayValue);
    mapAndPose.append(mapPackageRecord(bitmap, 1, 10, true));
    mapAndPose.append(poseJson);

    // The enum values show up as numbers in the expected arguments: the bitmap type is 0 and the
    // points type 1; the explore kind is 0, the sweep kind 10 and the points kind 20. Calls
    // without arguments expect a null Json::Value. The lambdas capture the locals above by
    // reference, so they may run only while this function is active.
    expectRows({
        {"getMap with an empty area asks for the whole map", "getmapdata", kova::json::toJson<Map>(bitmap),
         [&] {
             // A rectangle of zero width and height counts as empty whatever its origin: (5, 6, 0,
             // 0) leads to arguments without an area key, while the 3.5 by 4 rectangle of the next
             // row is sent in full.
             const Map map = provider.getMap(lp::MapTypeBitmapMap, Rectangle(5, 6, 0, 0), lp::MapKindSweepMap);
             EXPECT_EQ(bitmap.getMapData(), BitmapMap::fromMap(map).getMapData());
         },
         parseJson(R"({"type":0,"kind":10,"partially":false})")},
        {"getMap of a points map with an area", "getmapdata", kova::json::toJson<Map>(bitmap),
         [&] { provider.getMap(lp::MapTypePointsMap, Rectangle(-1, 2, 3.5f, 4), lp::MapKindExploreMap); },
         parseJson(R"({"type":1,"kind":0,"partially":false,"area":{"x":-1.0,"y":2.0,"width":3.5,"height":4.0}})")},
        {"setMap", "setmapdata", boolResult(true),
         [&] { EXPECT_TRUE(provider.setMap(bitmap, lp::MapTypeBitmapMap, lp::MapKindSweepMap, false)); },
         mapPackageRecord(bitmap, 0, 10, false)},
        {"setMapAndPose answered false", "setmapandpose", boolResult(false),
         [&] { EXPECT_FALSE(provider.setMapAndPose(pose, bitmap, lp::MapTypePointsMap, lp::MapKindSweepMap, true)); },
         mapAndPose},
        {"getKnownArea", "getknownarea", parseJson(R"({"x":1,"y":2,"width":3,"height":4.5})"),
         [&] {
             EXPECT_EQ(Rectangle(1, 2, 3, 4.5f), provider.getKnownArea(lp::MapTypePointsMap, lp::MapKindSweepMap));
         },
         parseJson(R"({"type":1,"kind":10,"partially":false})")},
        {"clearMap", "clearmap", boolResult(true), [&] { EXPECT_TRUE(provider.clearMap(lp::MapKindPointsMap)); },
         Json::Value(20)},
        {"clearMap without arguments clears kind 0", "clearmap", boolResult(true),
         [&] { EXPECT_TRUE(provider.clearMap()); }, Json::Value(0)},
        {"getLocation", "getlocation", parseJson(R"({"x":1.5,"y":-2,"z":0})"),
         [&] { EXPECT_EQ(Location(1.5, -2, 0), provider.getLocation()); }, Json::Value()},
        {"getPose", "getpose", poseJson, [&] { EXPECT_EQ(pose, provider.getPose()); }, Json::Value()},
        {"setPose", "setpose", boolResult(true), [&] { EXPECT_TRUE(provider.setPose(pose)); }, poseJson},
        {"getMapLocalization", "getlocalization", boolResult(true),
         [&] { EXPECT_TRUE(provider.getMapLocalization()); }, Json::Value()},
        {"setMapLocalization", "setlocalization", boolResult(false),
         [&] { EXPECT_FALSE(provider.setMapLocalization(false)); }, parseJson(R"({"value":false})")},
        {"getMapUpdate", "getupdate", boolResult(true),
         [&] { EXPECT_TRUE(provider.getMapUpdate(lp::MapKindSweepMap)); }, parseJson(R"({"kind":10})")},
        {"setMapUpdate", "setupdate", boolResult(true),
         [&] { EXPECT_TRUE(provider.setMapUpdate(true, lp::MapKindExploreMap)); },
         parseJson(R"({"value":true,"kind":0})")},
        {"getLocalizationQuality", "getlocalizationquality", Json::Value(87),
         [&] { EXPECT_EQ(87, provider.getLocalizationQuality()); }, Json::Value()},
        {"getAuxLocation", "getauxlocation",
         parseJson(R"({"id":4,"location":{"x":1,"y":2},"circular_error_probability":0.5,"tags":["a"]})"),
         [&] {
             // The location in the reply has no z, and the parsed one must compare equal to z = 0.
             const lp::PointPDF point = provider.getAuxLocation();
             EXPECT_EQ(4u, point.id);
             EXPECT_EQ(Location(1, 2, 0), point.location);
             EXPECT_EQ(0.5f, point.circular_error_probability);
             EXPECT_EQ(std::vector<std::string>{"a"}, point.tags);
         },
         Json::Value()},
        {"getHomePose", "gethomepose", poseJson, [&] { EXPECT_EQ(pose, provider.getHomePose()); }, Json::Value()},
        {"setHomePose", "sethomepose", boolResult(true), [&] { EXPECT_TRUE(provider.setHomePose(pose)); }, poseJson},
        {"getAuxLocalizationStatus", "getauxlocalizationstatus",
         parseJson(R"({"source":3,"enableMapUpdate":true,"isSupported":true,"secondsSinceLastReport":12})"),
         [&] {
             const lp::AuxLocalizationStatus status = provider.getAuxLocalizationStatus(lp::AuxLocalizationSource(3));
             EXPECT_EQ(3, static_cast<int>(status.source));
             EXPECT_TRUE(status.enableMapUpdate);
             EXPECT_TRUE(status.isSupported);
             EXPECT_EQ(12, status.secondsSinceLastReport);
         },
         parseJson(R"({"source":3})")},
    });
}

TEST_F(LocationProviderTest, AvailableMapsAreTheBitmapMapAloneAndSendNothing)
{
    EXPECT_EQ(std::vector<lp::MapType>{lp::MapTypeBitmapMap}, provider.getAvailableMaps());
    // The next request on the wire is the first one sent.
    fake.answer("getlocalizationquality", kova_test::FakeReply::result(Json::Value(1)));
    // Had getAvailableMaps sent a request, it would sit at index 0 and this one at index 1, and
    // the check below would fail.
    provider.getLocalizationQuality();
    EXPECT_EQ("getlocalizationquality", requestsAfter(0).at(0).command);
}

// A refusal is thrown even from methods that return bool, so a caller cannot mistake it for a
// false answer. The refusal's text picks the exception: invalid_arguments and operation_fail give
// two different types.
TEST_F(LocationProviderTest, RefusalsReachTheCaller)
{
    fake.answer("setpose", kova_test::FakeReply::result(kova_test::refusal("invalid_arguments")));
    EXPECT_THROW(provider.setPose(Pose()), kova::robot_platforms::InvalidArgumentsException);
    fake.answer("clearmap", kova_test::FakeReply::result(kova_test::refusal("operation_fail")));
    EXPECT_THROW(provider.clearMap(), kova::robot_platforms::OperationFailException);
}

} // namespace
