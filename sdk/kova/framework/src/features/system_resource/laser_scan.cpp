/*
 * Presents a laser scan as a handle over a shared LaserScanImpl, with reads and writes going
 * through require to that object. A scan can wrap an existing implementation or create one from a
 * list of points, in which case the points are copied and the timestamp starts at 0.
 */
#include <kova/features/system_resource/laser_scan.h>

#include <kova/system/detail/require_impl.h>

#include <boost/make_shared.hpp>

namespace kova { namespace features { namespace system_resource {

namespace {

boost::shared_ptr<detail::LaserScanImpl> require(const boost::shared_ptr<detail::LaserScanImpl>& impl,
                                                 const char* operation)
{
    return system::detail::requireImpl<detail::LaserScanImpl>(impl, "LaserScan", operation);
}

} // namespace

LaserScan::LaserScan() {}

LaserScan::LaserScan(const boost::shared_ptr<detail::LaserScanImpl>& impl) : ObjectHandle(impl) {}

LaserScan::LaserScan(const std::vector<core::LaserPoint>& points)
    : ObjectHandle(boost::make_shared<detail::LaserScanImpl>(points))
{
}

void LaserScan::setLaserPoints(const std::vector<core::LaserPoint>& points, std::int64_t timestamp)
{
    require(impl_, "setLaserPoints")->setLaserPoints(points, timestamp);
}

// Edits made through this reference change the shared scan directly, and leave its timestamp as it
// was.
std::vector<core::LaserPoint>& LaserScan::getLaserPoints() const&
{
    return require(impl_, "getLaserPoints")->getLaserPoints();
}

// The temporary handle may be the last owner of the scan, so this overload copies the points out
// before the handle goes away.
std::vector<core::LaserPoint> LaserScan::getLaserPoints() &&
{
    return require(impl_, "getLaserPoints")->getLaserPoints();
}

std::int64_t LaserScan::getTimestamp() const { return require(impl_, "getTimestamp")->getTimestamp(); }

void LaserScan::setPose(const core::Pose& pose) { require(impl_, "setPose")->setPose(pose); }

const core::Pose& LaserScan::getPose() const& { return require(impl_, "getPose")->getPose(); }
// Returned by value for the same lifetime reason as the points of an expiring scan.
core::Pose LaserScan::getPose() && { return require(impl_, "getPose")->getPose(); }

void LaserScan::setHasPose(bool hasPose) { require(impl_, "setHasPose")->setHasPose(hasPose); }

bool LaserScan::hasPose() const { return require(impl_, "hasPose")->hasPose(); }

}}} // namespace kova::features::system_resource
