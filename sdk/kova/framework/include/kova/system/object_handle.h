#pragma once

#include <boost/shared_ptr.hpp>

namespace kova { namespace system {

// Base of every handle class: a copyable value sharing one implementation object.
// Copies share the implementation; it is destroyed when the last owner releases it.
// Operations of a derived handle forward to the implementation; calling one on an
// empty handle, or on one of another kind, throws std::logic_error (detail::requireImpl).
template <class HandleT, class ImplT>
class ObjectHandle
{
public:
    typedef ImplT impl_type;

    ObjectHandle() {}
    explicit ObjectHandle(const boost::shared_ptr<ImplT>& impl) : impl_(impl) {}
    ObjectHandle(const ObjectHandle& other) : impl_(other.impl_) {}
    ~ObjectHandle() {}

    // Copy and swap: self-assignment keeps the implementation.
    ObjectHandle& operator=(const ObjectHandle& other)
    {
        boost::shared_ptr<ImplT> copy(other.impl_);
        impl_.swap(copy);
        return *this;
    }

    // True when the handle holds an implementation.
    explicit operator bool() const { return static_cast<bool>(impl_); }

    // The handle's own pointer; a copy of it on a temporary handle, which it would outlive.
    const boost::shared_ptr<ImplT>& impl() const& { return impl_; }
    boost::shared_ptr<ImplT> impl() && { return impl_; }
    // A copy of the shared implementation pointer (empty for an empty handle).
    boost::shared_ptr<ImplT> getImpl() const { return impl_; }

protected:
    boost::shared_ptr<ImplT> impl_;
};

}} // namespace kova::system
