/*
 * Checks the conversion between a robot's map data and a layered map, with a real core platform
 * connected to a fake controller. `RobotState` holds the data to answer with, and `Session` joins
 * the fake, the platform and the planned faults. `buildLayeredMap` turns replies into layers and
 * `applyLayeredMap` turns layers into requests, so the tests compare the commands received, the
 * layers returned and the exceptions raised. Faults are placed by request index; connecting adds
 * no request to the list, so index 0 is the first request of the conversion.
 */
#include <kova/robot_platforms/detail/layered_map_conversion.h>

#include <kova/json/artifact_converters.h>
#include <kova/json/core_value_converters.h>
#include <kova/json/map_converters.h>
#include <kova/robot_platforms/tessaro_core_platform.h>

#include "support/fake_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <mutex>
#include <set>
#include <map>
#include <string>
#include <vector>

namespace {

using kova::core::Line;
using kova::core::Location;
using kova::core::Point;
using kova::core::Pose;
using kova::core::Rectangle;
using kova::core::Rotation;
using kova::features::location_provider::BitmapMap;
using kova::features::location_provider::Map;
using kova::features::location_provider::MapKind;
using kova::features::location_provider::MapType;
using kova::features::location_provider::PointPDF;
using kova::features::location_provider::PointsMap;
using kova::features::artifact_provider::ArtifactUsage;
using kova_test::FakeReply;
using kova_test::FakeRequest;
namespace objects = kova::robot_platforms::objects;
namespace rp = kova::robot_platforms;
namespace detail = kova::robot_platforms::detail;

// What the robot holds and answers.
struct RobotState
{
    // Origin, width and height, matching the explore map below: 4 cells of 0.5 are 2 wide and 2
    // cells of 0.5 are 1 high.
    Rectangle knownArea{-2.0f, -1.0f, 2.0f, 1.0f};
    BitmapMap explore = exploreMap();
    std::vector<Line> walls{Line(Point(0, 0), Point(1, 0), 3), Line(Point(0, 1), Point(1, 1), 4)};
    // The id -1 checks the signed and unsigned forms of an id: the layer's key becomes
    // "4294967295" and the id sent back is -1 again.
    std::vector<Line> tracks{Line(Point(2, 2), Point(3, 3), -1)};
    // Held as a general `Map`, so a test can put a bitmap here and answer the points request with
    // the wrong sort of map.
    Map pointsReply = pointsMap();
    Pose home{Location(0.5, -0.5, 0.0), Rotation(1.25, 0.0, 0.0)};

    static BitmapMap exploreMap()
    {
        const BitmapMap map = BitmapMap::create();
        // The cells include values above 127, which would show a conversion that treats the bytes
        // as signed.
        map.setMapData(-2.0f, -1.0f, 4, 2, 0.5f, {0, 1, 2, 3, 255, 254, 253, 252}, 99);
        return map;
    }
    static PointsMap pointsMap()
    {
        PointsMap map = PointsMap::create(5);
        map.resize(2);
        map.point(0).id = 11;
        map.point(0).location = Location(1.0, 2.0, 0.0);
        map.point(1).id = 12;
        map.point(1).location = Location(-1.0, 0.5, 0.0);
        // Only the second point has a tag, so tags attached to the wrong point would be noticed.
        map.point(1).tags = {"door"};
        return map;
    }
};

// `Unsupported` and `Invalid` are replies with a status word, while `Close` drops the link. Where
// the conversion does not absorb them, they surface as `UnsupportedCommandException`,
// `InvalidArgumentsException` and `ConnectionFailException`.
enum class Fault { Unsupported, Invalid, Close };

const int kConnectTimeoutMs = 10000;

// One connection of a core platform to a fake robot that answers from the robot state: the
// faults it meets by request index and the commands answered false.
class Session
{
public:
    // Keeps a reference to the robot state, which must outlive the session. A test therefore
    // changes the state before it creates the session.
    explicit Session(const RobotState& robot) : robot_(robot)
    {
        // Set before connecting, so that no request can reach a fake that has no answers yet.
        fake_.respond([this](const FakeRequest& request) { return reply(request); });
        platform_ = rp::TessaroCorePlatform::connect("127.0.0.1", fake_.port(), kConnectTimeoutMs);
    }

    objects::LayeredMap read() { return detail::buildLayeredMap(platform_); }
    bool write(const objects::LayeredMap& map, const Pose& pose)
    {
        return detail::applyLayeredMap(platform_, map, pose);
    }

    // The request of this index (from 0, over the whole session) meets `fault`.
    void failAt(std::size_t index, Fault fault)
    {
        // The fake's thread is already running and reads the same table in `reply`, hence the
        // lock.
        std::lock_guard<std::mutex> lock(mutex_);
        faults_[index] = fault;
    }
    // Requests with this command are answered false.
    void answerFalse(const std::string& command)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        refused_.insert(command);
    }
    // The requests sent since the last forget().
    std::vector<FakeRequest> requests() const
    {
        const std::vector<FakeRequest> all = fake_.requests();
        return std::vector<FakeRequest>(all.begin() + static_cast<std::ptrdiff_t>(forgotten_), all.end());
    }
    std::vector<std::string> commands() const
    {
        std::vector<std::string> names;
        for (const FakeRequest& request : requests())
            names.push_back(request.command);
        return names;
    }
    // Moves the start of what `requests` returns and leaves `index_` alone, so fault indices still
    // count from the session's first request.
    void forget() { forgotten_ = fake_.requests().size(); }

private:
    // A failure travels as an ordinary result whose `codestr` names it; the platform turns that
    // into an exception.
    static Json::Value status(const char* word)
    {
        Json::Value result;
        result["code"] = 0;
        result["codestr"] = word;
        return result;
    }
    // The yes or no answer to a write. A 0 makes the write report false and raises no exception,
    // unlike a status word.
    static Json::Value code(bool value)
    {
        Json::Value result;
        result["code"] = value ? 1 : 0;
        return result;
    }
    static Json::Value lines(const std::vector<Line>& lines)
    {
        Json::Value result;
        result["lines"] = kova::json::toJson(lines);
        return result;
    }

    // Runs on the fake's thread; the robot state is not changed while a session lives.
    std::vector<FakeReply> reply(const FakeRequest& request)
    {
        // Guards the faults, the refused commands and the index, which the test thread and the
        // fake's thread share.
        std::lock_guard<std::mutex> lock(mutex_);
        // The index advances for each request, whether or not it meets a fault, so it equals the
        // position in the session.
        const auto fault = faults_.find(index_++);
        if (fault != faults_.end()) {
            switch (fault->second) {
            case Fault::Unsupported: return {FakeReply::result(status("unsupported_command"))};
            case Fault::Invalid: return {FakeReply::result(status("invalid_arguments"))};
            case Fault::Close: return {FakeReply::close()};
            }
        }
        const std::string& command = request.command;
        if (command == "getknownarea")
            return {FakeReply::result(kova::json::toJson(robot_.knownArea))};
        if (command == "getmapdata") {
            // Type 0 asks for the bitmap; other types get `pointsReply`. The explicit `Map` gives
            // both branches the same type.
            const Map map = request.args["type"].asInt() == 0 ? Map(robot_.explore) : robot_.pointsReply;
            return {FakeReply::result(kova::json::toJson(map))};
        }
        if (command == "getwalls")
            return {FakeReply::result(lines(robot_.walls))};
        if (command == "getlines")
            return {FakeReply::result(lines(robot_.tracks))};
        if (command == "gethomepose")
            return {FakeReply::result(kova::json::toJson(robot_.home))};
        // Whatever is not one of the reads above counts as a write and succeeds unless its command
        // was refused.
        return {FakeReply::result(code(refused_.count(command) == 0))};
    }

    const RobotState& robot_;
    std::mutex mutex_;
    std::map<std::size_t, Fault> faults_;
    std::set<std::string> refused_;
    std::size_t index_ = 0;
    std::size_t forgotten_ = 0;
    // The platform goes first, then the fake with its thread, then the state it answers from.
    kova_test::FakeController fake_;
    rp::TessaroCorePlatform platform_;
};

class LayeredMapConversionTest : public ::testing::Test
{
protected:
    RobotState robot;
    // Differs from the robot's home pose, so a test can tell the argument of `setpose` from that
    // of `sethomepose`.
    const Pose pose{Location(1.0, 2.0, 0.0), Rotation(0.5, 0.0, 0.0)};
};

// Keeps the order of the layers, so comparisons with an expected list check the order too.
std::vector<std::string> usages(const objects::LayeredMap& map)
{
    std::vector<std::string> result;
    for (const auto& layer : map.maps())
        result.push_back(layer->getUsage());
    return result;
}

// Takes the first layer with this usage. The result is null both when there is none and when it is
// of another class, so callers assert it before use.
template <class Layer>
boost::shared_ptr<Layer> layerOf(const objects::LayeredMap& map, const std::string& usage)
{
    for (const auto& layer : map.maps()) {
        if (layer->getUsage() == usage)
            return boost::dynamic_pointer_cast<Layer>(layer);
    }
    return boost::shared_ptr<Layer>();
}

// The media type is a parameter of its own, so a test can give a layer of one class the type of
// another.
template <class Layer>
boost::shared_ptr<Layer> newLayer(const std::string& usage, const std::string& type = Layer::kMediaType)
{
    boost::shared_ptr<Layer> layer(new Layer);
    layer->setUsage(usage);
    layer->setType(type);
    return layer;
}

// Two cells by one at 0.25 per cell, so the layer covers 0.5 by 0.25 from (1, 2).
boost::shared_ptr<objects::GridMapLayer> gridLayer(const std::string& usage)
{
    auto layer = newLayer<objects::GridMapLayer>(usage);
    layer->setOrigin(Location(1.0, 2.0, 0.0));
    layer->setDimension(Eigen::Vector2i(2, 1));
    layer->setResolution(Eigen::Vector2f(0.25f, 0.25f));
    layer->mapData() = {7, 8};
    return layer;
}

boost::shared_ptr<objects::LineMapLayer> lineLayer(const std::string& usage,
                                                   const std::vector<std::pair<std::string, std::string>>& keyedNames)
{
    auto layer = newLayer<objects::LineMapLayer>(usage);
    // x counts the entries in the order given, not in key order, which lets a test trace a sent
    // line back to its entry: the first runs from (0, 0) to (0, 1).
    float x = 0.0f;
    for (const auto& keyed : keyedNames) {
        objects::Line line;
        line.name = keyed.second;
        line.start = Location(x, 0.0, 5.0);
        line.end = Location(x, 1.0, 5.0);
        layer->lines()[keyed.first] = line;
        x += 1.0f;
    }
    return layer;
}

boost::shared_ptr<objects::PoseMapLayer> poseLayer(const std::string& entry, const Pose& pose)
{
    // The usage is that of the home dock pose whatever the entry is called, so a test can build
    // such a layer without a home_dock entry.
    auto layer = newLayer<objects::PoseMapLayer>(detail::layer_usage::kHomeDockPose);
    layer->poses()[entry].name = entry;
    layer->poses()[entry].pose = pose;
    return layer;
}

objects::LayeredMap mapOf(const objects::LayeredMap::Layers& layers)
{
    return objects::LayeredMap(objects::LayeredMap::Metadata(), layers);
}

std::vector<std::int32_t> sentIds(const FakeRequest& request)
{
    std::vector<std::int32_t> ids;
    // Ids come out signed: an id written as 4294967295 reads as -1.
    for (const Line& line : kova::json::fromJson<std::vector<Line>>(request.args))
        ids.push_back(line.segmentId());
    return ids;
}

// ---------------------------------------------------------------------------------------
// Reading

TEST_F(LayeredMapConversionTest, AFullReadMakesSevenRequestsAndFillsEveryLayer)
{
    robot.walls.push_back(Line(Point(5, 5), Point(6, 6), 3)); // same id as the first wall
    Session session(robot);

    const objects::LayeredMap map = session.read();

    // The known area is asked for twice, once ahead of each of the two map reads.
    EXPECT_EQ((std::vector<std::string>{"getknownarea", "getmapdata", "getwalls", "getlines", "getknownarea",
                                        "getmapdata", "gethomepose"}),
              session.commands());
    const std::vector<FakeRequest> sent = session.requests();
    ASSERT_EQ(7u, sent.size());
    EXPECT_EQ(0, sent[1].args["type"].asInt());
    EXPECT_EQ(0, sent[1].args["kind"].asInt());
    EXPECT_EQ(1, sent[5].args["type"].asInt());
    EXPECT_EQ(20, sent[5].args["kind"].asInt());
    // Both map requests must cover the area the robot reported just before.
    EXPECT_EQ(kova::json::toJson(robot.knownArea), sent[1].args["area"]);
    EXPECT_EQ(sent[1].args["area"], sent[5].args["area"]);
    EXPECT_EQ("virtual_track", sent[3].args["usage"].asString());

    EXPECT_TRUE(map.metadata().empty());
    EXPECT_EQ((std::vector<std::string>{"explore", "virtual_walls", "virtual_tracks", "pointsmap", "home_dock_pose"}),
              usages(map));
    const char* const types[] = {objects::GridMapLayer::kMediaType, objects::LineMapLayer::kMediaType,
                                 objects::LineMapLayer::kMediaType, objects::PointsMapLayer::kMediaType,
                                 objects::PoseMapLayer::kMediaType};
    for (std::size_t i = 0; i < map.maps().size(); ++i) {
        EXPECT_EQ(types[i], map.maps()[i]->getType());
        EXPECT_EQ("", map.maps()[i]->getName());
        // The missing name must be absent from the metadata too, not stored as an empty text.
        EXPECT_EQ(0u, map.maps()[i]->metadata().count("name"));
    }

    const auto grid = layerOf<objects::GridMapLayer>(map, "explore");
    ASSERT_TRUE(grid);
    EXPECT_EQ(Location(-2.0, -1.0, 0.0), grid->getOrigin());
    EXPECT_EQ(Eigen::Vector2i(4, 2), grid->getDimension());
    EXPECT_EQ(Eigen::Vector2f(0.5f, 0.5f), grid->getResolution());
    EXPECT_EQ((std::vector<std::uint8_t>{0, 1, 2, 3, 255, 254, 253, 252}), grid->mapData());
    // Grid values also appear in the layer's metadata as text, here the width of 4 cells.
    EXPECT_EQ("4", grid->metadata().at("dimension_width"));

    const auto walls = layerOf<objects::LineMapLayer>(map, "virtual_walls");
    ASSERT_TRUE(walls);
    // Three walls were sent, but lines are keyed by id and two of them have id 3, so two entries
    // remain.
    ASSERT_EQ(2u, walls->lines().size());
    EXPECT_EQ("3", walls->lines().at("3").name);
    EXPECT_EQ(Location(5.0, 5.0, 0.0), walls->lines().at("3").start); // the later line of id 3
    EXPECT_EQ(Location(1.0, 1.0, 0.0), walls->lines().at("4").end);
    const auto tracks = layerOf<objects::LineMapLayer>(map, "virtual_tracks");
    ASSERT_TRUE(tracks);
    EXPECT_EQ(1u, tracks->lines().count("4294967295")); // the id as an unsigned number

    const auto points = layerOf<objects::PointsMapLayer>(map, "pointsmap");
    ASSERT_TRUE(points);
    ASSERT_EQ(2u, points->points().size());
    EXPECT_EQ(11u, points->points()[0].id);
    EXPECT_EQ(std::vector<std::string>{"door"}, points->points()[1].tags);

    const auto pose = layerOf<objects::PoseMapLayer>(map, "home_dock_pose");
    ASSERT_TRUE(pose);
    ASSERT_EQ(1u, pose->poses().size());
    const objects::PoseEntry& home = pose->poses().at("home_dock");
    EXPECT_EQ("home_dock", home.name);
    EXPECT_EQ(robot.home, home.pose);
    EXPECT_FALSE(home.flag);
}

TEST_F(LayeredMapConversionTest, EachReadFailureEndsWhereItsStepSays)
{
    const std::vector<std::string> all{"explore", "virtual_walls", "virtual_tracks", "pointsmap", "home_dock_pose"};
    // Steps: 0 known area, 1 explore map, 2 walls, 3 tracks, 4 known area, 5 points map,
    // 6 home pose. A closed link passes at every step.
    const struct
    {
        std::size_t step;
        Fault fault;
        const char* thrown; // or nullptr: the layers below
        std::vector<std::string> layers;
    } cases[] = {
        {0, Fault::Unsupported, "UnsupportedCommandException", {}},
        {0, Fault::Close, "ConnectionFailException", {}},
        {1, Fault::Invalid, "InvalidArgumentsException", {}},
        {1, Fault::Close, "ConnectionFailException", {}},
        {2, Fault::Unsupported, "UnsupportedCommandException", {}},
        {2, Fault::Close, "ConnectionFailException", {}},
        {3, Fault::Unsupported, nullptr, all},
        {3, Fault::Invalid, nullptr, all},
        {3, Fault::Close, "ConnectionFailException", {}},
        {4, Fault::Invalid, "InvalidArgumentsException", {}},
        {4, Fault::Close, "ConnectionFailException", {}},
        {5, Fault::Unsupported, nullptr, {"explore", "virtual_walls", "virtual_tracks", "home_dock_pose"}},
        {5, Fault::Invalid, "InvalidArgumentsException", {}},
        {5, Fault::Close, "ConnectionFailException", {}},
        {6, Fault::Unsupported, nullptr, {"explore", "virtual_walls", "virtual_tracks", "pointsmap"}},
        {6, Fault::Invalid, "InvalidArgumentsException", {}},
        {6, Fault::Close, "ConnectionFailException", {}},
    };
    // An unsupported command is tolerated for the tracks, the points map and the home pose, and
    // ends the read at the other steps tested with it. Invalid arguments are tolerated for the
    // tracks alone. Each case needs a new session, because indices count from its start and a
    // closed link cannot be used again.
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " fault " + std::to_string(static_cast<int>(c.fault)));
        Session session(robot);
        session.failAt(c.step, c.fault);
        try {
            const objects::LayeredMap map = session.read();
            // Getting here means nothing was thrown, so a case that names an exception fails on
            // this line.
            EXPECT_EQ(nullptr, c.thrown);
            EXPECT_EQ(c.layers, usages(map));
            // A failed track read leaves its layer in place but empty, whereas a points map or
            // home pose that is not supported leaves its layer out.
            if (c.step == 3) {
                EXPECT_TRUE(layerOf<objects::LineMapLayer>(map, "virtual_tracks")->lines().empty());
            }
        } catch (const kova::system::detail::ExceptionBase& e) {
            ASSERT_NE(nullptr, c.thrown) << e.what();
            EXPECT_EQ(c.thrown, e.typeName());
            // Steps count from 0, so a failure at step 2 must leave 3 requests: nothing is sent
            // after the one that failed.
            EXPECT_EQ(c.step + 1, session.requests().size());
        }
    }
}

TEST_F(LayeredMapConversionTest, NoPointsLayerWithoutAPointsMap)
{
    // The points request is now answered with a bitmap. The read leaves that layer out and still
    // goes on to the home pose.
    robot.pointsReply = RobotState::exploreMap();
    Session session(robot);
    EXPECT_EQ((std::vector<std::string>{"explore", "virtual_walls", "virtual_tracks", "home_dock_pose"}),
              usages(session.read()));
    // A reply without a map cannot come over this link; other platforms can deliver one.
    EXPECT_FALSE(detail::pointsMapLayerFromMap(Map()));
}

TEST_F(LayeredMapConversionTest, AGridLayerOfASharedMapLeavesTheMapWhole)
{
    const Map shared = robot.explore;
    // The kind given here decides the layer's usage, so the same bitmap can become a sweep layer.
    const auto layer = detail::gridMapLayerFromMap(shared, kova::features::location_provider::MapKindSweepMap);
    EXPECT_EQ("sweep", layer->getUsage());
    EXPECT_EQ(robot.explore.getMapData(), layer->mapData());
    // The conversion has to copy the cells: taking them out of the map would leave other holders
    // of it with fewer than 8.
    EXPECT_EQ(8u, shared.getMapData().size());
}

TEST_F(LayeredMapConversionTest, AnExploreReadWithoutAMapIsAParseFailure)
{
    // Unlike the points map, where an empty `Map` gives no layer, the explore map is required and
    // its absence is an error.
    EXPECT_THROW(detail::gridMapLayerFromMap(Map(), kova::features::location_provider::MapKindExploreMap),
                 rp::ParseInvalidException);
}

// ---------------------------------------------------------------------------------------
// Writing

TEST_F(LayeredMapConversionTest, AReadMapGivenStraightBackIsWrittenInOrder)
{
    Session session(robot);
    const objects::LayeredMap map = session.read();
    // Hides the seven read requests, so the checks below see the write alone.
    session.forget();

    EXPECT_TRUE(session.write(map, pose));

    // The pose goes first, then the layers in the order of the map; the two `setmapdata` requests
    // are the explore map and the points map.
    EXPECT_EQ((std::vector<std::string>{"setpose", "setmapdata", "addwalls", "addlines", "setmapdata", "sethomepose"}),
              session.commands());
    const std::vector<FakeRequest> sent = session.requests();
    ASSERT_EQ(6u, sent.size());
    EXPECT_EQ(kova::json::toJson(pose), sent[0].args);
    const Json::Value& explore = sent[1].args;
    EXPECT_EQ(0, explore["type"].asInt());
    EXPECT_EQ(0, explore["kind"].asInt());
    // The explore map is sent with `partially` false and the points map further down with true;
    // swapping the two flags would change both requests.
    EXPECT_FALSE(explore["partially"].asBool());
    EXPECT_EQ(kova::json::toJson(Map(robot.explore))["map_data"], explore["map"]["map_data"]);
    EXPECT_EQ((std::vector<std::int32_t>{3, 4}), sentIds(sent[2]));
    EXPECT_EQ("virtual_track", sent[3].args["usage"].asString());
    // The key "4294967295" made while reading must turn back into the signed id -1.
    EXPECT_EQ((std::vector<std::int32_t>{-1}), sentIds(sent[3]));
    EXPECT_EQ(1, sent[4].args["type"].asInt());
    EXPECT_EQ(20, sent[4].args["kind"].asInt());
    EXPECT_TRUE(sent[4].args["partially"].asBool());
    EXPECT_EQ(2u, sent[4].args["map"]["points"].size());
    EXPECT_EQ(kova::json::toJson(robot.home), sent[5].args);
}

TEST_F(LayeredMapConversionTest, ApplyEdgeCases)
{
    // Differs from both the pose argument and the robot's own home pose, so the last check shows
    // which of the three was sent.
    const Pose dock(Location(3.0, 4.0, 0.0), Rotation(0.0, 0.0, 0.0));
    const struct
    {
        const char* name;
        objects::LayeredMap::Layers layers;
        std::vector<std::string> commands;
    } cases[] = {
        {"an empty map sends the pose alone", {}, {"setpose"}},
        {"two explore layers", {gridLayer("explore"), gridLayer("explore")}, {"setpose", "setmapdata", "setmapdata"}},
        {"a sweep layer and other usages write nothing",
         {gridLayer("sweep"), gridLayer("cleaning"), lineLayer("doors", {{"1", "1"}})},
         {"setpose"}},
        {"an unknown media type is skipped",
         {newLayer<objects::GridMapLayer>("explore", "vnd.quorvik.map-layer/vnd.other"),
          lineLayer("virtual_walls", {{"1", "1"}})},
         {"setpose", "addwalls"}},
        {"a wall layer without lines sends nothing, a track layer without lines its request",
         {lineLayer("virtual_walls", {}), lineLayer("virtual_tracks", {})},
         {"setpose", "addlines"}},
        {"a pose layer without home_dock sends nothing",
         {poseLayer("charger", dock), poseLayer("home_dock", dock)},
         {"setpose", "sethomepose"}},
    };
    for (const auto& c : cases) {
        Session session(robot);
        // Layers that are skipped do not count as refusals, so the result is true for all these
        // maps.
        EXPECT_TRUE(session.write(mapOf(c.layers), pose)) << c.name;
        EXPECT_EQ(c.commands, session.commands()) << c.name;
        // Just the last case ends this way. Its "charger" layer comes first with the same pose, so
        // the single `sethomepose` in the command list is what shows that layer was passed over.
        if (c.commands.back() == "sethomepose") {
            EXPECT_EQ(kova::json::toJson(dock), session.requests().back().args);
        }
    }
}

TEST_F(LayeredMapConversionTest, AGridLayerBecomesABitmapOverItsArea)
{
    Session session(robot);
    ASSERT_TRUE(session.write(mapOf({gridLayer("explore")}), pose));
    ASSERT_EQ(2u, session.requests().size());
    const Map sent = kova::json::fromJson<Map>(session.requests()[1].args["map"]);
    EXPECT_EQ(Eigen::Vector2f(1.0f, 2.0f), sent.getMapOrigin());
    EXPECT_EQ(Eigen::Vector2i(2, 1), sent.getMapDimension());
    EXPECT_EQ((std::vector<std::uint8_t>{7, 8}), sent.getMapData());
    // Converted directly to check the area, which is derived: 2 cells of 0.25 give a width of 0.5,
    // and 1 cell gives a height of 0.25.
    const BitmapMap bitmap = detail::bitmapMapFromGridLayer(*gridLayer("explore"));
    EXPECT_EQ(Rectangle(1.0f, 2.0f, 0.5f, 0.25f), bitmap.getMapArea());
    EXPECT_EQ(Eigen::Vector2f(0.25f, 0.25f), bitmap.getMapResolution());
}

TEST_F(LayeredMapConversionTest, LinesAreSentInKeyOrderWithTheIdOfTheirName)
{
    Session session(robot);
    ASSERT_TRUE(session.write(mapOf({lineLayer("virtual_walls", {{"9", "9"}, {"10", "10"}, {"a", "7"}, {"b", "7"}}),
                                     lineLayer("virtual_tracks", {{"x", "abc"}, {"y", " -2z"}, {"z", "4294967295"}})}),
                              pose));
    const std::vector<FakeRequest> sent = session.requests();
    ASSERT_EQ(3u, sent.size());
    // Keys sort as text, so "10" comes before "9", and both before "a" and "b". The id comes from
    // the name and not from the key, and two lines with the same id are both sent.
    EXPECT_EQ((std::vector<std::int32_t>{10, 9, 7, 7}), sentIds(sent[1]));
    // "abc" has no number and gives 0, " -2z" is read up to the z, and 4294967295 wraps to -1 as a
    // signed id.
    EXPECT_EQ((std::vector<std::int32_t>{0, -2, -1}), sentIds(sent[2]));
    const std::vector<Line> walls = kova::json::fromJson<std::vector<Line>>(sent[1].args);
    EXPECT_EQ(Point(0.0f, 1.0f), walls[1].endP()); // key "9" was the first entry made
}

TEST_F(LayeredMapConversionTest, SegmentIdsReadBackFromTheirNames)
{
    const struct
    {
        const char* name;
        std::uint32_t id;
    } cases[] = {{"7", 7}, {"abc", 0}, {"", 0}, {"\t+12x", 12}, {"-1", 4294967295u}, {"4294967295", 4294967295u},
                 {"2147483648", 2147483648u}};
    // Leading white space and a sign are accepted, reading stops at the first character that is
    // not a digit, and no digits give 0. A negative number wraps modulo 2^32, so "-1" becomes
    // 4294967295.
    for (const auto& c : cases)
        EXPECT_EQ(c.id, detail::segmentIdFromName(c.name)) << c.name;
    // The other direction writes the id as unsigned: the lowest signed value, -2147483648, becomes
    // "2147483648".
    EXPECT_EQ("2147483648", detail::lineName(Line(Point(), Point(), std::numeric_limits<std::int32_t>::min())));
}

TEST_F(LayeredMapConversionTest, RejectedMapsSendNothing)
{
    const struct
    {
        const char* name;
        objects::LayeredMap::Layers layers;
    } cases[] = {
        {"an empty entry", {gridLayer("explore"), boost::shared_ptr<objects::MapLayer>()}},
        {"a line layer typed as a grid",
         {newLayer<objects::LineMapLayer>("explore", objects::GridMapLayer::kMediaType)}},
        {"a grid layer typed as lines",
         {newLayer<objects::GridMapLayer>("virtual_walls", objects::LineMapLayer::kMediaType)}},
        {"a points layer typed as poses",
         {newLayer<objects::PointsMapLayer>("home_dock_pose", objects::PoseMapLayer::kMediaType)}},
        {"a pose layer typed as points",
         {newLayer<objects::PoseMapLayer>("pointsmap", objects::PointsMapLayer::kMediaType)}},
    };
    // The first case has a valid grid ahead of its empty entry and still sends nothing, not even
    // the pose. So the entries must be checked before the first request goes out; otherwise a
    // rejected map would be half written.
    for (const auto& c : cases) {
        Session session(robot);
        try {
            session.write(mapOf(c.layers), pose);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const rp::InvalidArgumentsException& e) {
            // The message has to point to the entry at fault, not just report the failure.
            EXPECT_NE(std::string::npos, e.message().find("entry ")) << e.message();
        }
        EXPECT_TRUE(session.requests().empty()) << c.name;
    }
}

TEST_F(LayeredMapConversionTest, TheResultReportsRefusedWrites)
{
    // The temporary session ends with this statement, so the map must not depend on the connection
    // it was read from.
    const objects::LayeredMap map = Session(robot).read();
    const struct
    {
        const char* refused;
        std::size_t sent;
    } cases[] = {{"setpose", 1}, {"setmapdata", 6}, {"addwalls", 6}, {"addlines", 6}, {"sethomepose", 6}};
    // A refused pose stops the write after one request. Other refusals let it run through all 6
    // and show only in the result; refusing `setmapdata` hits both the explore map and the points
    // map.
    for (const auto& c : cases) {
        Session session(robot);
        session.answerFalse(c.refused);
        EXPECT_FALSE(session.write(map, pose)) << c.refused;
        EXPECT_EQ(c.sent, session.requests().size()) << c.refused;
    }
}

TEST_F(LayeredMapConversionTest, EachWriteFailureEndsWhereItsStepSays)
{
    const objects::LayeredMap map = Session(robot).read();
    // Steps: 0 pose, 1 explore map, 2 walls, 3 tracks, 4 points map, 5 home pose.
    const struct
    {
        std::size_t step;
        Fault fault;
        const char* thrown; // or nullptr: the write went on, reporting a refusal
    } cases[] = {
        {0, Fault::Invalid, "InvalidArgumentsException"},
        {1, Fault::Unsupported, "UnsupportedCommandException"},
        {2, Fault::Invalid, "InvalidArgumentsException"},
        {3, Fault::Unsupported, nullptr},
        {3, Fault::Invalid, nullptr},
        {3, Fault::Close, "ConnectionFailException"},
        {4, Fault::Invalid, nullptr},
        {4, Fault::Close, "ConnectionFailException"},
        {5, Fault::Unsupported, nullptr},
        {5, Fault::Invalid, "InvalidArgumentsException"},
        {5, Fault::Close, "ConnectionFailException"},
    };
    // Failures tolerated here are both status words for the tracks, invalid arguments for the
    // points map and an unsupported home pose. A closed link ends the write at each step tested
    // with it.
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " fault " + std::to_string(static_cast<int>(c.fault)));
        Session session(robot);
        session.failAt(c.step, c.fault);
        try {
            // A tolerated failure counts like a refused write: the remaining steps still run, but
            // the result is false.
            EXPECT_FALSE(session.write(map, pose));
            EXPECT_EQ(nullptr, c.thrown);
            EXPECT_EQ(6u, session.requests().size());
        } catch (const kova::system::detail::ExceptionBase& e) {
            ASSERT_NE(nullptr, c.thrown) << e.what();
            EXPECT_EQ(c.thrown, e.typeName());
            // As with reading, an exception at step 3 leaves 4 requests; what was sent before it
            // has already reached the robot.
            EXPECT_EQ(c.step + 1, session.requests().size());
        }
    }
}

} // namespace
