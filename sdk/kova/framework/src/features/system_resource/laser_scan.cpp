#include <kova/features/system_resource/laser_scan.h>

#include <boost/make_shared.hpp>

namespace kova { namespace features { namespace system_resource {

LaserScan::LaserScan() {}

LaserScan::LaserScan(const boost::shared_ptr<detail::LaserScanImpl>& impl) : ObjectHandle(impl) {}

LaserScan::LaserScan(const std::vector<core::LaserPoint>& points)
    : ObjectHandle(boost::make_shared<detail::LaserScanImpl>(points))
{
}

void LaserScan::setLaserPoints(const std::vector<core::LaserPoint>& points, std::int64_t timestamp)
{
    impl_->setLaserPoints(points, timestamp);
}

std::vector<core::LaserPoint>& LaserScan::getLaserPoints() const { return impl_->getLaserPoints(); }

std::int64_t LaserScan::getTimestamp() const { return impl_->getTimestamp(); }

void LaserScan::setPose(const core::Pose& pose) { impl_->setPose(pose); }

const core::Pose& LaserScan::getPose() const { return impl_->getPose(); }

void LaserScan::setHasPose(bool hasPose) { impl_->setHasPose(hasPose); }

bool LaserScan::hasPose() const { return impl_->hasPose(); }

}}} // namespace kova::features::system_resource
