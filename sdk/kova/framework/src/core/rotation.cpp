#include <kova/core/rotation.h>

namespace kova { namespace core {

Rotation::Rotation() : yaw_(0.0), pitch_(0.0), roll_(0.0) {}

Rotation::Rotation(double yaw, double pitch, double roll) : yaw_(yaw), pitch_(pitch), roll_(roll) {}

bool operator==(const Rotation& a, const Rotation& b)
{
    return a.yaw() == b.yaw() && a.pitch() == b.pitch() && a.roll() == b.roll();
}

bool operator!=(const Rotation& a, const Rotation& b) { return !(a == b); }

}} // namespace kova::core
