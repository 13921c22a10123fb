#pragma once

#include <kova/system/util/logger.h>

#include <exception>

namespace kova { namespace robot_platforms { namespace detail {

// Runs `call` (a caller's callback); what it throws goes no further and is logged as an
// error: "<what> threw: <message>", or "<what> threw" for anything but a std::exception.
template <class Call>
void callLogged(system::util::Logger& logger, const char* what, Call&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        logger.error("%s threw: %s", what, e.what());
    } catch (...) {
        logger.error("%s threw", what);
    }
}

}}} // namespace kova::robot_platforms::detail
