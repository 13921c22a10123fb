#pragma once

#include <Eigen/Core>

#include <limits>

namespace kova { namespace core { namespace detail {

// An axis-aligned rectangle: position (x, y) and size (width, height), both of the
// two-element vector type `VectorT` (the library uses Eigen::Vector2f).
template <class VectorT>
class _Rectangle
{
public:
    typedef typename VectorT::Scalar Scalar;

    _Rectangle() : position_(Scalar(0), Scalar(0)), size_(Scalar(0), Scalar(0)) {}
    _Rectangle(Scalar x, Scalar y, Scalar width, Scalar height)
        : position_(x, y), size_(width, height) {}

    Scalar x() const { return position_[0]; }
    Scalar& x() { return position_[0]; }
    Scalar y() const { return position_[1]; }
    Scalar& y() { return position_[1]; }
    Scalar width() const { return size_[0]; }
    Scalar& width() { return size_[0]; }
    Scalar height() const { return size_[1]; }
    Scalar& height() { return size_[1]; }

    // True when both width and height are at most the scalar's epsilon.
    bool empty() const
    {
        const Scalar epsilon = std::numeric_limits<Scalar>::epsilon();
        return size_[0] <= epsilon && size_[1] <= epsilon;
    }

private:
    VectorT position_;
    VectorT size_;
};

template <class VectorT>
bool operator==(const _Rectangle<VectorT>& a, const _Rectangle<VectorT>& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}
template <class VectorT>
bool operator!=(const _Rectangle<VectorT>& a, const _Rectangle<VectorT>& b)
{
    return !(a == b);
}

} // namespace detail

// The float rectangle of map areas.
typedef detail::_Rectangle<Eigen::Matrix<float, 2, 1>> Rectangle;

}} // namespace kova::core
