#pragma once

namespace kova { namespace core {

// An orientation; all angles 0 by default.
class Rotation
{
public:
    Rotation();
    Rotation(double yaw, double pitch, double roll);

    double yaw() const { return yaw_; }
    double& yaw() { return yaw_; }
    double pitch() const { return pitch_; }
    double& pitch() { return pitch_; }
    double roll() const { return roll_; }
    double& roll() { return roll_; }

private:
    double yaw_;
    double pitch_;
    double roll_;
};

// Exact comparison of all three angles.
bool operator==(const Rotation& a, const Rotation& b);
bool operator!=(const Rotation& a, const Rotation& b);

}} // namespace kova::core
