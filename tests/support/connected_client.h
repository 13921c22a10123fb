#pragma once

#include <kova/robot_platforms/detail/tessaro_tcp_client.h>

#include "support/fake_controller.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace kova_test {

// Connects `client` to `fake`. Throws std::runtime_error when the link does not come up
// within 10 s.
void connectTo(kova::robot_platforms::detail::TessaroTcpClient& client, FakeController& fake);

// The request that reached `fake` after `count` earlier ones. Throws std::runtime_error
// when none comes within 10 s.
FakeRequest requestAfter(const FakeController& fake, std::size_t count);
// The requests that reached `fake` after `count` earlier ones, once `expected` of them came.
// Throws std::runtime_error when fewer come within 10 s.
std::vector<FakeRequest> requestsAfter(const FakeController& fake, std::size_t count, std::size_t expected);

// A fake controller and a client of type `Client` (a TessaroTcpClient) connected to it.
template <class Client = kova::robot_platforms::detail::TessaroTcpClient>
class ConnectedClientFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        client = boost::make_shared<Client>();
        connectTo(*client, fake);
    }

    // The request that reached the fake after `count` earlier ones.
    FakeRequest requestAfter(std::size_t count) { return kova_test::requestAfter(fake, count); }
    // The requests that reached the fake after `count` earlier ones (waits for `expected`).
    std::vector<FakeRequest> requestsAfter(std::size_t count, std::size_t expected = 1)
    {
        return kova_test::requestsAfter(fake, count, expected);
    }

    FakeController fake;
    boost::shared_ptr<Client> client;
};

} // namespace kova_test
