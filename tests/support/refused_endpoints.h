#pragma once

#include <string>
#include <vector>

namespace kova_test {

// A host and port that a connect must refuse before resolving anything.
struct RefusedEndpoint
{
    std::string host;
    int port;

    std::string describe() const { return "\"" + host + "\" port " + std::to_string(port); }
};

// An empty host, or a port outside 1 to 65535, beside a listener on `port`: the resolver
// would take a port modulo 65536 and reach that listener, and an empty host the loopback.
inline std::vector<RefusedEndpoint> refusedEndpoints(int port)
{
    return {{"127.0.0.1", 0},         {"127.0.0.1", 65536}, {"127.0.0.1", port + 65536},
            {"127.0.0.1", port - 65536}, {"127.0.0.1", -1},    {"", port}};
}

} // namespace kova_test
