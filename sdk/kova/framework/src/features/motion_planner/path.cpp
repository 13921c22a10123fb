/*
 * Wraps a shared PathImpl in a handle and reaches its points through requireImpl, which also
 * receives the class and operation names.
 */
#include <kova/features/motion_planner/path.h>

#include <kova/system/detail/require_impl.h>

#include <boost/make_shared.hpp>

namespace kova { namespace features { namespace motion_planner {

Path::Path() {}

Path::Path(const boost::shared_ptr<detail::PathImpl>& impl) : ObjectHandle(impl) {}

Path::Path(const std::vector<core::Location>& points)
    : ObjectHandle(boost::make_shared<detail::PathImpl>(points))
{
}

// The reference is mutable even on a const Path, and it lasts only as long as some owner keeps the
// implementation alive.
std::vector<core::Location>& Path::getPoints() const&
{
    return system::detail::requireImpl<detail::PathImpl>(impl_, "Path", "getPoints")->getPoints();
}

// An expiring Path may hold the last reference to its implementation, so the points come back as a
// copy rather than a reference that could dangle.
std::vector<core::Location> Path::getPoints() &&
{
    return system::detail::requireImpl<detail::PathImpl>(impl_, "Path", "getPoints")->getPoints();
}

}}} // namespace kova::features::motion_planner
