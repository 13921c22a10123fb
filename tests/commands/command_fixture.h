#pragma once

// A TCP client connected to a fake controller, and golden tables of what operations send.

#include <kova/robot_platforms/detail/tessaro_tcp_client.h>

#include "support/connected_client.h"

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

class CommandFixture : public ConnectedClientFixture<>
{
protected:
    // Calls every row in turn and checks the command and args that the fake recorded.
    void expectRequests(const std::vector<GoldenRow>& rows);
};

} // namespace kova_test
