#include "support/connected_client.h"

#include <boost/make_shared.hpp>

#include <chrono>
#include <future>
#include <stdexcept>

namespace kova_test {

using kova::robot_platforms::detail::TessaroTcpClient;

boost::shared_ptr<TessaroTcpClient> connectClient(FakeController& fake)
{
    const boost::shared_ptr<TessaroTcpClient> client = boost::make_shared<TessaroTcpClient>();
    std::promise<boost::system::error_code> connected;
    client->connect("127.0.0.1", fake.port(),
                    [&connected](const boost::system::error_code& ec) { connected.set_value(ec); });
    std::future<boost::system::error_code> outcome = connected.get_future();
    if (outcome.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        throw std::runtime_error("the client did not connect to the fake controller");
    const boost::system::error_code code = outcome.get();
    if (code)
        throw std::runtime_error("the client failed to connect: " + code.message());
    return client;
}

} // namespace kova_test
