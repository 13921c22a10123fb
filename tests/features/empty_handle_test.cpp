// Every handle operation on an empty handle, or on an implementation of another kind,
// throws std::logic_error naming the class and the operation.
#include <kova/actions/move_action.h>
#include <kova/actions/sweep_move_action.h>
#include <kova/core/action.h>
#include <kova/core/feature.h>
#include <kova/core/robot_platform.h>
#include <kova/features/location_provider/bitmap_map.h>
#include <kova/features/location_provider/map.h>
#include <kova/features/location_provider/points_map.h>
#include <kova/features/motion_planner.h>
#include <kova/features/motion_planner/path.h>
#include <kova/features/sweep_motion_planner.h>
#include <kova/features/system_resource/laser_scan.h>

#include "object_model_stubs.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using kova::actions::MoveAction;
using kova::actions::SweepMoveAction;
using kova::core::Action;
using kova::core::Direction;
using kova::core::Feature;
using kova::core::Location;
using kova::core::Rectangle;
using kova::core::Rotation;
using kova::features::MotionPlanner;
using kova::features::SweepMotionPlanner;
using kova::features::motion_planner::MoveOptions;
using kova::features::motion_planner::Path;
using kova::features::motion_planner::RecoverLocalizationOptions;
namespace lp = kova::features::location_provider;

struct UnservedRow
{
    std::string where; // "Class::operation", as the message names it
    std::function<void()> call;
};

// A motion planner handle whose feature is of another kind (assigned through the base).
MotionPlanner plannerOfAnotherKind()
{
    MotionPlanner planner;
    static_cast<Feature&>(planner) = Feature(boost::make_shared<kova_test::StubFeature>("stub"));
    return planner;
}

// A move action handle whose action is of another kind (assigned through the base).
SweepMoveAction sweepOfAnotherKind()
{
    SweepMoveAction sweep;
    static_cast<Action&>(sweep) = Action(boost::make_shared<kova_test::StubAction>(7));
    return sweep;
}

TEST(EmptyHandleTest, EveryOperationOfAnEmptyOrWrongKindHandleThrowsNamingItself)
{
    const MoveOptions options;
    const Location here(1, 2, 0);
    const Rotation turn;
    const std::vector<Location> list{here};
    const Feature feature;
    const kova::core::RobotPlatform platform;
    const Action action;
    const MoveAction move;
    const SweepMoveAction sweep;
    const SweepMoveAction wrongSweep = sweepOfAnotherKind();
    const MotionPlanner planner;
    const MotionPlanner wrongPlanner = plannerOfAnotherKind();
    const SweepMotionPlanner sweeper;
    const Path path;
    const lp::Map map;
    const lp::BitmapMap bitmap;
    const lp::PointsMap points;
    kova::features::system_resource::LaserScan scan;

    const std::vector<UnservedRow> rows = {
        {"Feature::getName", [&] { feature.getName(); }},
        {"Feature::getDescription", [&] { feature.getDescription(); }},
        {"Feature::getStringList", [&] { feature.getStringList(); }},
        {"Feature::getFirstFlag", [&] { feature.getFirstFlag(); }},
        {"Feature::getSecondFlag", [&] { feature.getSecondFlag(); }},
        {"RobotPlatform::getFeatures", [&] { platform.getFeatures(); }},
        {"Action::getStatus", [&] { action.getStatus(); }},
        {"Action::getFloatValue", [&] { action.getFloatValue(); }},
        {"Action::cancel", [&] { action.cancel(); }},
        {"Action::waitUntilDone", [&] { action.waitUntilDone(); }},
        {"Action::getActionId", [&] { action.getActionId(); }},
        {"Action::getActionName", [&] { action.getActionName(); }},
        {"Action::getReason", [&] { action.getReason(); }},
        {"Action::getStatus", [&] { move.getStatus(); }},
        {"MoveAction::getRemainingPath", [&] { move.getRemainingPath(); }},
        {"MoveAction::getRemainingMilestones", [&] { move.getRemainingMilestones(); }},
        {"MoveAction::getRuntime", [&] { move.getRuntime(); }},
        {"MoveAction::getRuntime", [&] { wrongSweep.getRuntime(); }},
        {"SweepMoveAction::pause", [&] { sweep.pause(); }},
        {"SweepMoveAction::resume", [&] { sweep.resume(); }},
        {"SweepMoveAction::getStage", [&] { sweep.getStage(); }},
        {"SweepMoveAction::getAvailableMaps", [&] { sweep.getAvailableMaps(); }},
        {"SweepMoveAction::getMap", [&] { sweep.getMap(lp::MapTypeBitmapMap, Rectangle()); }},
        {"SweepMoveAction::getKnownArea", [&] { sweep.getKnownArea(lp::MapTypeBitmapMap); }},
        {"SweepMoveAction::getSweepTime", [&] { sweep.getSweepTime(); }},
        {"SweepMoveAction::getSweepArea", [&] { sweep.getSweepArea(); }},
        {"SweepMoveAction::pause", [&] { wrongSweep.pause(); }},
        {"MotionPlanner::moveTo", [&] { planner.moveTo(list, false, true); }},
        {"MotionPlanner::moveTo", [&] { planner.moveTo(here, false, true); }},
        {"MotionPlanner::moveTo", [&] { planner.moveTo(list, options, 0.5f); }},
        {"MotionPlanner::moveTo", [&] { planner.moveTo(here, options, 0.5f); }},
        {"MotionPlanner::moveBy", [&] { planner.moveBy(Direction(0)); }},
        {"MotionPlanner::moveBy", [&] { planner.moveBy(Direction(0), options); }},
        {"MotionPlanner::moveBy", [&] { planner.moveBy(1.5f, options); }},
        {"MotionPlanner::rotateTo", [&] { planner.rotateTo(turn); }},
        {"MotionPlanner::rotateTo", [&] { planner.rotateTo(turn, options); }},
        {"MotionPlanner::rotate", [&] { planner.rotate(turn); }},
        {"MotionPlanner::rotate", [&] { planner.rotate(turn, options); }},
        {"MotionPlanner::recoverLocalization",
         [&] { planner.recoverLocalization(Rectangle(), RecoverLocalizationOptions()); }},
        {"MotionPlanner::getCurrentAction", [&] { planner.getCurrentAction(); }},
        {"MotionPlanner::searchPath", [&] { planner.searchPath(here); }},
        {"MotionPlanner::getRobotTrack", [&] { planner.getRobotTrack(5); }},
        {"MotionPlanner::moveBy", [&] { wrongPlanner.moveBy(Direction(0)); }},
        {"MotionPlanner::moveBy", [&] { sweeper.moveBy(Direction(0)); }},
        {"SweepMotionPlanner::startSweep", [&] { sweeper.startSweep(); }},
        {"SweepMotionPlanner::sweepSpot", [&] { sweeper.sweepSpot(here); }},
        {"SweepMotionPlanner::goHome", [&] { sweeper.goHome(); }},
        {"SweepMotionPlanner::getSweepArea", [&] { sweeper.getSweepArea(); }},
        {"Path::getPoints", [&] { path.getPoints(); }},
        {"Map::getMapArea", [&] { map.getMapArea(); }},
        {"Map::getMapOrigin", [&] { map.getMapOrigin(); }},
        {"Map::getMapDimension", [&] { map.getMapDimension(); }},
        {"Map::getMapResolution", [&] { map.getMapResolution(); }},
        {"Map::getMapTimestamp", [&] { map.getMapTimestamp(); }},
        {"Map::getMapData", [&] { map.getMapData(); }},
        {"Map::getMapType", [&] { map.getMapType(); }},
        {"BitmapMap::clear", [&] { bitmap.clear(); }},
        {"BitmapMap::getMapData", [&] { bitmap.getMapData(); }},
        {"BitmapMap::setMapData", [&] { bitmap.setMapData(0, 0, 0, 0, 1, {}, 0); }},
        {"BitmapMap::getMapData", [&] { lp::BitmapMap::fromMap(lp::PointsMap::create(1)).getMapData(); }},
        {"PointsMap::clear", [&] { points.clear(); }},
        {"PointsMap::getPointCount", [&] { points.getPointCount(); }},
        {"PointsMap::resize", [&] { points.resize(2); }},
        {"PointsMap::point", [&] { points.point(0); }},
        {"LaserScan::setLaserPoints", [&] { scan.setLaserPoints({}, 0); }},
        {"LaserScan::getLaserPoints", [&] { scan.getLaserPoints(); }},
        {"LaserScan::getTimestamp", [&] { scan.getTimestamp(); }},
        {"LaserScan::setPose", [&] { scan.setPose(kova::core::Pose()); }},
        {"LaserScan::getPose", [&] { scan.getPose(); }},
        {"LaserScan::setHasPose", [&] { scan.setHasPose(true); }},
        {"LaserScan::hasPose", [&] { scan.hasPose(); }},
    };
    for (const UnservedRow& row : rows) {
        SCOPED_TRACE(row.where);
        try {
            row.call();
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(row.where + ": empty handle or implementation of another kind", e.what());
        }
    }
}

TEST(EmptyHandleTest, TestsAndCastsOfAnEmptyHandleDoNotThrow)
{
    const Feature feature;
    const Action action;
    EXPECT_FALSE(feature);
    EXPECT_FALSE(feature.getImpl());
    EXPECT_FALSE(feature.cast<SweepMotionPlanner>());
    EXPECT_TRUE(action.isEmpty());
    EXPECT_FALSE(MoveAction::fromAction(action));
    EXPECT_FALSE(SweepMoveAction::fromAction(action));
    EXPECT_FALSE(SweepMotionPlanner::fromFeature(feature));
}

} // namespace
