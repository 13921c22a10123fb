#include <kova/core/location.h>

#include <cmath>

namespace kova { namespace core {

Location::Location() : x_(0.0), y_(0.0), z_(0.0) {}

Location::Location(double x, double y, double z) : x_(x), y_(y), z_(z) {}

double Location::distanceTo(const Location& other) const
{
    const double dx = x_ - other.x_;
    const double dy = y_ - other.y_;
    const double dz = z_ - other.z_;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool operator==(const Location& a, const Location& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
}

bool operator!=(const Location& a, const Location& b) { return !(a == b); }

}} // namespace kova::core
