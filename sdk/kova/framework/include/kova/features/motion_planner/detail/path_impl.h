#pragma once

#include <kova/core/location.h>

#include <boost/noncopyable.hpp>

#include <vector>

namespace kova { namespace features { namespace motion_planner { namespace detail {

// The points of a planned or remaining path, in travel order.
class PathImpl : private boost::noncopyable
{
public:
    PathImpl();
    explicit PathImpl(const std::vector<core::Location>& points);
    virtual ~PathImpl();

    virtual std::vector<core::Location>& getPoints();

private:
    std::vector<core::Location> points_;
};

}}}} // namespace kova::features::motion_planner::detail
