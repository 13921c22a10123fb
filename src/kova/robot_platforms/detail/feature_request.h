#pragma once

#include <kova/system/util/invoke_and_wait.h>

#include <boost/shared_ptr.hpp>

#include <functional>
#include <tuple>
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

// requestAndWait for `operation(*client, args..., completion)`: `operation` is a member of the
// client (an overloaded one through a function that takes the client first, as a pointer to
// it would be ambiguous). The arguments are moved into the request, which holds the client.
template <class T, class Client, class Operation, class... Args>
T requestFrom(const boost::shared_ptr<Client>& client, Operation operation, Args... args)
{
    return requestAndWait<T>([client, operation, bound = std::make_tuple(std::move(args)...)](
                                 kova::system::util::CompletionOf<T> done) {
        std::apply([&](const auto&... arguments) { std::invoke(operation, *client, arguments..., std::move(done)); },
                   bound);
    });
}

}}} // namespace kova::robot_platforms::detail
