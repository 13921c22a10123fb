#pragma once

#include <kova/core/location.h>
#include <kova/features/motion_planner/detail/path_impl.h>
#include <kova/system/object_handle.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace kova { namespace features { namespace motion_planner {

// Handle of a planned or remaining path; copies share the points.
class Path : public system::ObjectHandle<Path, detail::PathImpl>
{
public:
    Path();
    explicit Path(const boost::shared_ptr<detail::PathImpl>& impl);
    explicit Path(const std::vector<core::Location>& points);

    // The implementation's points, shared by every copy of the handle; a copy of them
    // on a temporary handle, so that the result outlives the handle.
    std::vector<core::Location>& getPoints() const&;
    std::vector<core::Location> getPoints() &&;
};

}}} // namespace kova::features::motion_planner
