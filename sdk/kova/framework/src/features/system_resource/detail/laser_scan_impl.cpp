/*
 * Stores one laser scan: points, timestamp, pose and a separate flag for whether the pose counts.
 * A new scan starts with timestamp 0 and the flag false, and points and timestamp are later
 * replaced together.
 */
#include <kova/features/system_resource/detail/laser_scan_impl.h>

namespace kova { namespace features { namespace system_resource { namespace detail {

LaserScanImpl::LaserScanImpl() : timestamp_(0), hasPose_(false) {}

LaserScanImpl::LaserScanImpl(const std::vector<core::LaserPoint>& points)
    : timestamp_(0), laserPoints_(points), hasPose_(false)
{
}

LaserScanImpl::~LaserScanImpl() {}

void LaserScanImpl::setLaserPoints(const std::vector<core::LaserPoint>& points, std::int64_t timestamp)
{
    laserPoints_ = points;
    timestamp_ = timestamp;
}

std::vector<core::LaserPoint>& LaserScanImpl::getLaserPoints() { return laserPoints_; }

std::int64_t LaserScanImpl::getTimestamp() const { return timestamp_; }

// Storing a pose leaves hasPose_ as it was, so a caller who wants the pose reported as present
// must also call setHasPose(true).
void LaserScanImpl::setPose(const core::Pose& pose) { pose_ = pose; }

const core::Pose& LaserScanImpl::getPose() const { return pose_; }

void LaserScanImpl::setHasPose(bool hasPose) { hasPose_ = hasPose; }

bool LaserScanImpl::hasPose() const { return hasPose_; }

}}}} // namespace kova::features::system_resource::detail
