/*
 * Holds two end points and an identifier as a copyable value. Const access returns copies, while
 * non-const access returns references that edit the line in place.
 */
#pragma once

#include <kova/core/point.h>

#include <cstdint>

namespace kova { namespace core {

// A wall or track segment. The segment id is the segment's identity on the controller.
class Line
{
public:
    Line() : segmentId_(0) {}
    // Without an explicit identifier the segment gets id 0, as in the default constructor.
    Line(const Point& startP, const Point& endP) : startP_(startP), endP_(endP), segmentId_(0) {}
    Line(const Point& startP, const Point& endP, std::int32_t segmentId)
        : startP_(startP), endP_(endP), segmentId_(segmentId) {}

    Point startP() const { return startP_; }
    Point& startP() { return startP_; }
    Point endP() const { return endP_; }
    Point& endP() { return endP_; }
    std::int32_t segmentId() const { return segmentId_; }
    std::int32_t& segmentId() { return segmentId_; }

private:
    Point startP_;
    Point endP_;
    std::int32_t segmentId_;
};

// Direction and identifier both count: the same segment with its ends swapped, or with another id,
// compares unequal.
inline bool operator==(const Line& a, const Line& b)
{
    return a.startP() == b.startP() && a.endP() == b.endP() && a.segmentId() == b.segmentId();
}
inline bool operator!=(const Line& a, const Line& b) { return !(a == b); }

}} // namespace kova::core
