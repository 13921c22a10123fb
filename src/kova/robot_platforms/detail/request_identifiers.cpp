/*
 * Picks where the identifier counter starts, from one draw of a generator seeded with the steady
 * clock.
 */
#include <kova/robot_platforms/detail/request_identifiers.h>

#include <boost/chrono.hpp>
#include <boost/random/mersenne_twister.hpp>

namespace kova { namespace robot_platforms { namespace detail {

std::uint32_t RequestIdentifiers::seededStart()
{
    const boost::chrono::steady_clock::rep now = boost::chrono::steady_clock::now().time_since_epoch().count();
    boost::random::mt19937 generator(static_cast<std::uint32_t>(now));
    // The shift drops the upper 16 bits of the draw: 0x12345678 gives 0x56780000.
    return static_cast<std::uint32_t>(generator()) << 16;
}

RequestIdentifiers::RequestIdentifiers() : next_(seededStart()) {}

}}} // namespace kova::robot_platforms::detail
