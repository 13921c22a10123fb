#pragma once

#include <cstdint>

namespace kova { namespace robot_platforms { namespace detail {

// The identifiers a connection gives its requests: counted up from the first one, skipping
// those still pending after the counter wrapped. Unguarded: its owner's lock guards it.
class RequestIdentifiers
{
public:
    // A pseudo-random multiple of 65536, seeded by the clock.
    static std::uint32_t seededStart();

    // Counts from seededStart().
    RequestIdentifiers();
    explicit RequestIdentifiers(std::uint32_t first) : next_(first) {}

    // The next identifier that is not a key of `pending`.
    template <class Table>
    std::uint32_t take(const Table& pending)
    {
        while (pending.count(next_))
            ++next_;
        return next_++;
    }

    // Where the next take starts.
    void restartAt(std::uint32_t next) { next_ = next; }

private:
    std::uint32_t next_;
};

}}} // namespace kova::robot_platforms::detail
