#pragma once

#include <kova/core/laser_point.h>
#include <kova/core/pose.h>

#include <boost/noncopyable.hpp>

#include <cstdint>
#include <vector>

namespace kova { namespace features { namespace system_resource { namespace detail {

// One laser scan: points, time stamp and the pose it was taken at (meaningful when hasPose).
class LaserScanImpl : private boost::noncopyable
{
public:
    LaserScanImpl();
    explicit LaserScanImpl(const std::vector<core::LaserPoint>& points);
    virtual ~LaserScanImpl();

    virtual void setLaserPoints(const std::vector<core::LaserPoint>& points, std::int64_t timestamp);
    virtual std::vector<core::LaserPoint>& getLaserPoints();
    virtual std::int64_t getTimestamp() const;
    virtual void setPose(const core::Pose& pose);
    virtual const core::Pose& getPose() const;
    virtual void setHasPose(bool hasPose);
    virtual bool hasPose() const;

private:
    std::int64_t timestamp_;
    std::vector<core::LaserPoint> laserPoints_;
    core::Pose pose_;
    bool hasPose_;
};

}}}} // namespace kova::features::system_resource::detail
