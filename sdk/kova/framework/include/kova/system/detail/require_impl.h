#pragma once

#include <boost/pointer_cast.hpp>
#include <boost/shared_ptr.hpp>

namespace kova { namespace system { namespace detail {

// Throws std::logic_error "<handleClass>::<operation>: empty handle or implementation of
// another kind".
[[noreturn]] void throwUnservedHandle(const char* handleClass, const char* operation);

// The implementation of a handle as `Target`, for one operation of the handle. Throws
// std::logic_error naming the class and the operation when `impl` is empty or no `Target`.
template <class Target, class Source>
boost::shared_ptr<Target> requireImpl(const boost::shared_ptr<Source>& impl, const char* handleClass,
                                      const char* operation)
{
    boost::shared_ptr<Target> target = boost::dynamic_pointer_cast<Target>(impl);
    if (!target)
        throwUnservedHandle(handleClass, operation);
    return target;
}

}}} // namespace kova::system::detail
