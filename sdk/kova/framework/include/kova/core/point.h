/*
 * Stores two float coordinates as a plain value with inline access and comparison.
 */
#pragma once

namespace kova { namespace core {

// A 2-D point; (0, 0) by default.
class Point
{
public:
    Point() : x_(0.0f), y_(0.0f) {}
    Point(float x, float y) : x_(x), y_(y) {}

    float x() const { return x_; }
    float& x() { return x_; }
    float y() const { return y_; }
    float& y() { return y_; }

private:
    float x_;
    float y_;
};

// Exact float comparison without tolerance; a point with a NaN coordinate is unequal even to
// itself.
inline bool operator==(const Point& a, const Point& b) { return a.x() == b.x() && a.y() == b.y(); }
inline bool operator!=(const Point& a, const Point& b) { return !(a == b); }

}} // namespace kova::core
