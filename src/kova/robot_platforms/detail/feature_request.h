#pragma once

#include <kova/system/util/invoke_and_wait.h>

#include <utility>

namespace kova { namespace robot_platforms { namespace detail {

// How long a feature operation waits for the controller's reply.
const int kFeatureRequestTimeoutMs = 30000;

// Runs one client operation (bound to all its arguments but the completion) and waits for
// it for kFeatureRequestTimeoutMs. Returns the result or throws the error's exception.
template <class T, class Operation>
T requestAndWait(Operation&& operation)
{
    return kova::system::util::invokeAndWait<T>(kFeatureRequestTimeoutMs, std::forward<Operation>(operation));
}

}}} // namespace kova::robot_platforms::detail
