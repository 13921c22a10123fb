#include "command_fixture.h"

#include "support/json_text.h"

#include <boost/make_shared.hpp>

#include <future>

namespace kova_test {

using kova::robot_platforms::detail::TessaroTcpClient;

void CommandFixture::SetUp()
{
    client = boost::make_shared<TessaroTcpClient>();
    std::promise<boost::system::error_code> connected;
    client->connect("127.0.0.1", fake.port(),
                    [&connected](const boost::system::error_code& ec) { connected.set_value(ec); });
    std::future<boost::system::error_code> outcome = connected.get_future();
    ASSERT_EQ(std::future_status::ready, outcome.wait_for(std::chrono::seconds(10)));
    ASSERT_FALSE(outcome.get());
}

FakeRequest CommandFixture::requestAfter(std::size_t count)
{
    if (!fake.waitForRequests(count + 1))
        throw std::runtime_error("no request reached the fake controller");
    return fake.requests().at(count);
}

void CommandFixture::expectRequests(const std::vector<GoldenRow>& rows)
{
    for (const GoldenRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = fake.requests().size();
        row.call(*client);
        const FakeRequest request = requestAfter(before);
        EXPECT_EQ(row.command, request.command);
        EXPECT_EQ(compactJson(row.args), compactJson(request.args));
    }
}

} // namespace kova_test
