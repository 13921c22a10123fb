#pragma once

#include <cstdint>
#include <type_traits>

namespace kova { namespace core {

// One laser return. The layout is fixed at 12 bytes (distance, angle, flag, three
// alignment bytes); the alignment bytes are explicit and always zero, so a point copied
// as raw bytes carries no stale memory.
class LaserPoint
{
public:
    LaserPoint() : distance_(0.0f), angle_(0.0f), valid_(false), alignment_{0, 0, 0} {}
    LaserPoint(float distance, float angle, bool valid)
        : distance_(distance), angle_(angle), valid_(valid), alignment_{0, 0, 0} {}

    float distance() const { return distance_; }
    float& distance() { return distance_; }
    float angle() const { return angle_; }
    float& angle() { return angle_; }
    bool valid() const { return valid_; }

private:
    float distance_;
    float angle_;
    bool valid_;
    [[maybe_unused]] std::uint8_t alignment_[3];
};

static_assert(sizeof(LaserPoint) == 12, "LaserPoint is a 12-byte wire layout");
static_assert(std::is_standard_layout<LaserPoint>::value, "LaserPoint is a wire layout");

inline bool operator==(const LaserPoint& a, const LaserPoint& b)
{
    return a.distance() == b.distance() && a.angle() == b.angle() && a.valid() == b.valid();
}
inline bool operator!=(const LaserPoint& a, const LaserPoint& b) { return !(a == b); }

}} // namespace kova::core
