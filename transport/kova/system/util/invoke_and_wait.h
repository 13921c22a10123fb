#pragma once

#include <kova/robot_platforms/detail/tessaro_error_handler.h>
#include <kova/system/util/async_synchronizer.h>
#include <kova/system/util/reply_pace.h>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

namespace kova { namespace system { namespace util {

// The completion type of a client operation with result T (void: no result).
template <class T>
using CompletionOf =
    typename AsyncSynchronizer<T, kova::robot_platforms::detail::TessaroErrorHandler>::Callback;

// Runs `operation` (a client operation bound to all its arguments but the completion) on
// this thread and blocks until its completion or `timeoutMs`. Returns the result, or throws
// the exception of its error code (ConnectionTimeOutException when no completion came in
// time). An exception thrown by the operation itself passes unchanged, without waiting. The
// wait spins first only when the link the operation sent on answers quickly.
template <class T>
T invokeAndWait(int timeoutMs, boost::function<void(CompletionOf<T>)> operation)
{
    typedef AsyncSynchronizer<T, kova::robot_platforms::detail::TessaroErrorHandler> Synchronizer;
    const boost::shared_ptr<Synchronizer> sync = boost::make_shared<Synchronizer>();
    takeSentPace(); // what an earlier send noted is not this operation's
    operation(sync->getCallback());
    return sync->wait(timeoutMs);
}

}}} // namespace kova::system::util
