#pragma once

// A TCP client connected to a fake controller, and golden tables of what operations send.

#include <kova/robot_platforms/detail/tessaro_tcp_client.h>

#include "support/fake_controller.h"

#include <boost/shared_ptr.hpp>
#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

namespace kova_test {

// A completion of any operation that does nothing.
struct IgnoreCompletion
{
    template <class... Args>
    void operator()(Args&&...) const
    {
    }
};

// One operation and the request it must send.
struct GoldenRow
{
    std::string name;
    std::function<void(kova::robot_platforms::detail::TessaroTcpClient&)> call;
    std::string command;
    Json::Value args; // parsed from JSON text, or built with the converters
};

class CommandFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    // Calls every row in turn and checks the command and args that the fake recorded.
    void expectRequests(const std::vector<GoldenRow>& rows);
    // The request that reached the fake after `count` earlier ones.
    FakeRequest requestAfter(std::size_t count);

    FakeController fake;
    boost::shared_ptr<kova::robot_platforms::detail::TessaroTcpClient> client;
};

} // namespace kova_test
