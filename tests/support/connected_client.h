#pragma once

#include <kova/robot_platforms/detail/tessaro_tcp_client.h>

#include "support/fake_controller.h"

#include <boost/shared_ptr.hpp>

namespace kova_test {

// A TCP client connected to `fake`. Throws std::runtime_error when the link does not come
// up within 10 s.
boost::shared_ptr<kova::robot_platforms::detail::TessaroTcpClient> connectClient(FakeController& fake);

} // namespace kova_test
