#pragma once

namespace kova { namespace core {

// A point in space; all coordinates 0 by default.
class Location
{
public:
    Location();
    Location(double x, double y, double z);

    double x() const { return x_; }
    double& x() { return x_; }
    double y() const { return y_; }
    double& y() { return y_; }
    double z() const { return z_; }
    double& z() { return z_; }

    // Euclidean distance in three dimensions.
    double distanceTo(const Location& other) const;

private:
    double x_;
    double y_;
    double z_;
};

// Exact comparison of all three coordinates.
bool operator==(const Location& a, const Location& b);
bool operator!=(const Location& a, const Location& b);

}} // namespace kova::core
