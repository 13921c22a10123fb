/*
 * Keeps a path's points by value: one constructor copies the caller's vector, and getPoints
 * exposes the stored vector itself for reading or editing.
 */
#include <kova/features/motion_planner/detail/path_impl.h>

namespace kova { namespace features { namespace motion_planner { namespace detail {

PathImpl::PathImpl() {}

PathImpl::PathImpl(const std::vector<core::Location>& points) : points_(points) {}

PathImpl::~PathImpl() {}

std::vector<core::Location>& PathImpl::getPoints() { return points_; }

}}}} // namespace kova::features::motion_planner::detail
