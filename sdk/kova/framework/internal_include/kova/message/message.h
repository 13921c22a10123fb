#pragma once

#include <cstdint>

namespace kova { namespace message {

// One time-stamped message of a topic. The time stamp is the publisher's clock (monotonic
// milliseconds for log messages).
template <class T>
struct Message
{
    std::int64_t timestamp = 0;
    T payload{};
};

template <class T>
bool operator==(const Message<T>& a, const Message<T>& b)
{
    return a.timestamp == b.timestamp && a.payload == b.payload;
}

template <class T>
bool operator!=(const Message<T>& a, const Message<T>& b)
{
    return !(a == b);
}

}} // namespace kova::message
