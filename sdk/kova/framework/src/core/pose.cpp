#include <kova/core/pose.h>

namespace kova { namespace core {

Pose::Pose() {}

Pose::Pose(const Location& location, const Rotation& rotation) : location_(location), rotation_(rotation) {}

Pose::Pose(const Location& location) : location_(location) {}

Pose::Pose(const Rotation& rotation) : rotation_(rotation) {}

bool operator==(const Pose& a, const Pose& b)
{
    return a.location() == b.location() && a.rotation() == b.rotation();
}

bool operator!=(const Pose& a, const Pose& b) { return !(a == b); }

}} // namespace kova::core
