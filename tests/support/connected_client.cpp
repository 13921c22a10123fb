#include "support/connected_client.h"

#include <chrono>
#include <future>
#include <stdexcept>

namespace kova_test {

void connectTo(kova::robot_platforms::detail::TessaroTcpClient& client, FakeController& fake)
{
    std::promise<boost::system::error_code> connected;
    client.connect("127.0.0.1", fake.port(),
                   [&connected](const boost::system::error_code& ec) { connected.set_value(ec); });
    std::future<boost::system::error_code> outcome = connected.get_future();
    if (outcome.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        throw std::runtime_error("the client did not connect to the fake controller");
    const boost::system::error_code code = outcome.get();
    if (code)
        throw std::runtime_error("the client failed to connect: " + code.message());
}

FakeRequest requestAfter(const FakeController& fake, std::size_t count)
{
    if (!fake.waitForRequests(count + 1))
        throw std::runtime_error("no request reached the fake controller");
    return fake.requests().at(count);
}

std::vector<FakeRequest> requestsAfter(const FakeController& fake, std::size_t count, std::size_t expected)
{
    if (!fake.waitForRequests(count + expected))
        throw std::runtime_error("too few requests reached the fake controller");
    const std::vector<FakeRequest> all = fake.requests();
    return std::vector<FakeRequest>(all.begin() + static_cast<std::ptrdiff_t>(count), all.end());
}

} // namespace kova_test
