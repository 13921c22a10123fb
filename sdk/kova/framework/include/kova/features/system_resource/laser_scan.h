#pragma once

#include <kova/features/system_resource/detail/laser_scan_impl.h>
#include <kova/system/object_handle.h>

#include <boost/shared_ptr.hpp>

namespace kova { namespace features { namespace system_resource {

// Handle of a laser scan; copies share the scan. A default handle is empty.
class LaserScan : public system::ObjectHandle<LaserScan, detail::LaserScanImpl>
{
public:
    LaserScan();
    explicit LaserScan(const boost::shared_ptr<detail::LaserScanImpl>& impl);
    explicit LaserScan(const std::vector<core::LaserPoint>& points);

    void setLaserPoints(const std::vector<core::LaserPoint>& points, std::int64_t timestamp);
    // The reference getters refer into the shared scan; on a temporary handle they
    // return a copy, so that the result outlives the handle.
    std::vector<core::LaserPoint>& getLaserPoints() const&;
    std::vector<core::LaserPoint> getLaserPoints() &&;
    std::int64_t getTimestamp() const;
    void setPose(const core::Pose& pose);
    const core::Pose& getPose() const&;
    core::Pose getPose() &&;
    void setHasPose(bool hasPose);
    bool hasPose() const;
};

}}} // namespace kova::features::system_resource
