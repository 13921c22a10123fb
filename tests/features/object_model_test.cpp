// Feature, platform and action handles: sharing, release and the casts between kinds.
#include <kova/actions/move_action.h>
#include <kova/actions/sweep_move_action.h>
#include <kova/core/action.h>
#include <kova/core/feature.h>
#include <kova/core/robot_platform.h>
#include <kova/features/motion_planner.h>
#include <kova/features/sweep_motion_planner.h>

#include "object_model_stubs.h"

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>
#include <gtest/gtest.h>

namespace {

using kova::core::Action;
using kova::core::Feature;
using kova::core::RobotPlatform;
using kova::features::SweepMotionPlanner;
using kova_test::StubAction;
using kova_test::StubFeature;
using kova_test::StubPlatform;

// watch observes the object without owning it, so its expiry tells when the last handle has let
// go.
TEST(ObjectModelTest, FeatureCopiesShareAndTheLastOneReleases)
{
    boost::weak_ptr<StubFeature> watch;
    Feature copy;
    {
        // The inner scope ends the lives of impl and first. Without it they would keep the object
        // alive, and the final expiry check would fail.
        const boost::shared_ptr<StubFeature> impl = boost::make_shared<StubFeature>("stub");
        watch = impl;
        Feature first(impl);
        copy = first;
        EXPECT_EQ(first.getImpl(), copy.getImpl());
    }
    ASSERT_FALSE(watch.expired());
    EXPECT_TRUE(copy);
    EXPECT_EQ("stub", copy.getName());
    // copy is the sole owner by now, so assigning an empty handle must destroy the object at once.
    copy = Feature();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(copy);
}

TEST(ObjectModelTest, FeatureForwardsToItsImplementation)
{
    const Feature feature(boost::make_shared<StubFeature>("stub"));
    EXPECT_EQ("stub", feature.getName());
    EXPECT_EQ("a stub feature", feature.getDescription());
    EXPECT_EQ(std::vector<std::string>{"entry"}, feature.getStringList());
    EXPECT_TRUE(feature.getFirstFlag());
    EXPECT_FALSE(feature.getSecondFlag());
}

// A failed cast is reported by an empty handle, not by an exception, whether the feature is of
// another kind or has no implementation at all.
TEST(ObjectModelTest, CastToTheSweepPlannerOfAnotherKindOrOfNothingIsEmpty)
{
    EXPECT_FALSE(Feature().cast<SweepMotionPlanner>());
    EXPECT_FALSE(Feature(boost::make_shared<StubFeature>("stub")).cast<SweepMotionPlanner>());
    EXPECT_FALSE(SweepMotionPlanner::fromFeature(Feature()));
}

TEST(ObjectModelTest, PlatformHandsOutItsFeatures)
{
    const boost::shared_ptr<StubPlatform> impl = boost::make_shared<StubPlatform>();
    impl->features.push_back(Feature(boost::make_shared<StubFeature>("one")));
    const RobotPlatform platform(impl);
    // The features are read through a copy, to show that a copied handle reaches the same
    // implementation.
    const RobotPlatform copy(platform);
    const std::vector<Feature> features = copy.getFeatures();
    // Stops the test on a wrong count, since features[0] is not valid on an empty vector.
    ASSERT_EQ(1u, features.size());
    EXPECT_EQ("one", features[0].getName());
}

// An action is empty in two ways: with no implementation, or with one that reports itself empty,
// as the stub does for identifier 0. Identifier 42 is the counterexample.
TEST(ObjectModelTest, ActionIsEmptyWithoutImplementationOrIdentifier)
{
    EXPECT_TRUE(Action().isEmpty());
    EXPECT_TRUE(Action(boost::make_shared<StubAction>(0)).isEmpty());
    const Action action(boost::make_shared<StubAction>(42));
    EXPECT_FALSE(action.isEmpty());
    EXPECT_EQ(42u, action.getActionId());
}

// StubAction derives straight from ActionImpl and is no motion, so both conversions must give
// empty handles, just as they do for an empty Action.
TEST(ObjectModelTest, FromActionOfAnotherKindOrOfNothingIsEmpty)
{
    const Action plain(boost::make_shared<StubAction>(42));
    EXPECT_FALSE(kova::actions::MoveAction::fromAction(plain));
    EXPECT_FALSE(kova::actions::MoveAction::fromAction(Action()));
    EXPECT_FALSE(kova::actions::SweepMoveAction::fromAction(plain));
    EXPECT_FALSE(kova::actions::SweepMoveAction::fromAction(Action()));
}

TEST(ObjectModelTest, ReplacingAnActionReleasesTheOldOne)
{
    boost::weak_ptr<StubAction> watch;
    Action current;
    {
        const boost::shared_ptr<StubAction> impl = boost::make_shared<StubAction>(1);
        watch = impl;
        current = Action(impl);
    }
    ASSERT_FALSE(watch.expired());
    // impl is gone, so current alone holds action 1. Assigning action 2 has to release it
    // immediately, not when current goes out of scope.
    current = Action(boost::make_shared<StubAction>(2));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(2u, current.getActionId());
}

} // namespace
