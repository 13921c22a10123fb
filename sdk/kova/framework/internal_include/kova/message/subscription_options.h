#pragma once

namespace kova { namespace message {

// How a subscription reads: at_most_once sees only the newest message; the other two
// values behave alike and see every message, in order.
enum SubscriptionQos
{
    at_most_once = 0,
    at_least_once = 1,
    exact_once = 2
};

struct SubscriptionOptions
{
    SubscriptionQos qos = at_most_once;
    // Seconds a subscription may go without reading before its topic detaches it.
    int timeoutInSeconds = 30;
};

}} // namespace kova::message
