/*
 * Combines a position and an orientation in one value and forwards the six coordinates to them.
 * The shortcuts and the two part accessors reach the same storage, so a change through either is
 * seen by both.
 */
#pragma once

#include <kova/core/location.h>
#include <kova/core/rotation.h>

namespace kova { namespace core {

// A location followed by a rotation.
class Pose
{
public:
    Pose();
    Pose(const Location& location, const Rotation& rotation);
    // Explicit, like the rotation overload below, so that a bare location does not silently turn
    // into a pose.
    explicit Pose(const Location& location);
    explicit Pose(const Rotation& rotation);

    const Location& location() const { return location_; }
    Location& location() { return location_; }
    const Rotation& rotation() const { return rotation_; }
    Rotation& rotation() { return rotation_; }

    double x() const { return location_.x(); }
    // Refers into this pose's own location, so the reference must not outlive the pose.
    double& x() { return location_.x(); }
    double y() const { return location_.y(); }
    double& y() { return location_.y(); }
    double z() const { return location_.z(); }
    double& z() { return location_.z(); }
    double yaw() const { return rotation_.yaw(); }
    double& yaw() { return rotation_.yaw(); }
    double pitch() const { return rotation_.pitch(); }
    double& pitch() { return rotation_.pitch(); }
    double roll() const { return rotation_.roll(); }
    double& roll() { return rotation_.roll(); }

private:
    Location location_;
    Rotation rotation_;
};

bool operator==(const Pose& a, const Pose& b);
bool operator!=(const Pose& a, const Pose& b);

}} // namespace kova::core
