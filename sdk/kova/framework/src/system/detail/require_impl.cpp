#include <kova/system/detail/require_impl.h>

#include <stdexcept>
#include <string>

namespace kova { namespace system { namespace detail {

void throwUnservedHandle(const char* handleClass, const char* operation)
{
    throw std::logic_error(std::string(handleClass) + "::" + operation +
                           ": empty handle or implementation of another kind");
}

}}} // namespace kova::system::detail
