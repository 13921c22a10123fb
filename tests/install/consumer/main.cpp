#include <kova/system/detail/exception_base.h>

#include <cstring>

int main()
{
    kova::system::detail::ExceptionBase e("installed");
    return std::strcmp(e.what(), ": ExceptionBase: installed") == 0 ? 0 : 1;
}
