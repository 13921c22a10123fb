#pragma once

#include <cstdarg>
#include <type_traits>

namespace kova { namespace system { namespace util { namespace detail {

// The type a `va_list` argument has once passed by value.
template <typename Function>
struct ParameterOf;
template <typename Parameter>
struct ParameterOf<void(Parameter)>
{
    using type = Parameter;
};
using VaListArgument = ParameterOf<void(va_list)>::type;

// Enables an overload only for a `va_list` argument, so that a null pointer constant such
// as a literal 0 never binds to it.
template <typename T>
using IfVaList = typename std::enable_if<std::is_same<T, VaListArgument>::value, int>::type;

// The core entry of every logging call: filters through the default manager, formats
// into a 65536-byte buffer and dispatches.
void logv(const char* channel, int level, const char* format, va_list args);

// True when the default manager exists and certainly drops a line of `level` on any
// channel, or when it is gone. Lock-free and allocation-free.
bool defaultManagerDrops(int level);

}}}} // namespace kova::system::util::detail
