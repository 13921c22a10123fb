#include <kova/features/motion_planner/path.h>

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>
#include <gtest/gtest.h>

namespace {

using kova::core::Location;
using kova::features::motion_planner::Path;
using kova::features::motion_planner::detail::PathImpl;

TEST(ObjectHandleTest, CopiesShareOneImplementation)
{
    Path first(std::vector<Location>{Location(1, 2, 3)});
    Path second(first);
    Path third;
    EXPECT_FALSE(third);
    third = second;

    first.getPoints().push_back(Location(4, 5, 6));
    ASSERT_EQ(2u, third.getPoints().size());
    EXPECT_EQ(Location(4, 5, 6), third.getPoints()[1]);
    EXPECT_EQ(first.impl(), third.impl());
}

TEST(ObjectHandleTest, SelfAssignmentKeepsImplementation)
{
    Path path(std::vector<Location>{Location(1, 0, 0)});
    const Path& alias = path;
    path = alias;
    ASSERT_TRUE(path);
    EXPECT_EQ(1u, path.getPoints().size());
}

TEST(ObjectHandleTest, LastHandleReleasesImplementation)
{
    boost::weak_ptr<PathImpl> watch;
    {
        Path outer;
        {
            Path inner(boost::make_shared<PathImpl>());
            watch = inner.impl();
            outer = inner;
        }
        EXPECT_FALSE(watch.expired());
        outer = Path();
        EXPECT_TRUE(watch.expired());
    }
}

TEST(ObjectHandleTest, PathCopiesThePointsItIsGiven)
{
    std::vector<Location> points{Location(1, 1, 0)};
    Path path(points);
    points.clear();
    EXPECT_EQ(1u, path.getPoints().size());
}

} // namespace
