#pragma once

// Golden tables of agent requests: each row calls one client operation and names the
// request the fake agent must record for it.

#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include "support/fake_agent.h"

#include <boost/system/error_code.hpp>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kova_agent_test {

using kova::robot_platforms::detail::TessaroHttpsClient;

// Counts the completions of one test and the codes they carried.
class CompletionCounter
{
public:
    template <class T>
    TessaroHttpsClient::Completion<T> of()
    {
        return [this](const boost::system::error_code& code, T) { record(code); };
    }
    TessaroHttpsClient::VoidCompletion none()
    {
        return [this](const boost::system::error_code& code) { record(code); };
    }

    // Waits until `count` completions ran; false after 20 s.
    bool waitFor(std::size_t count);
    std::size_t count() const;
    std::vector<boost::system::error_code> codes() const;

private:
    void record(const boost::system::error_code& code);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<boost::system::error_code> codes_;
};

struct GoldenRow
{
    const char* label;
    std::function<void(TessaroHttpsClient&, CompletionCounter&)> call;
    std::string method;
    std::string target; // the URI as the agent received it
    std::string body;   // the compact JSON text (the final line break is added), "" for none
};

// A client connected to a fake agent that answers every request with 200 and body "1".
class AgentClientFixture
{
public:
    AgentClientFixture();
    ~AgentClientFixture();

    kova_test::FakeAgent agent;
    boost::shared_ptr<TessaroHttpsClient> client;
    CompletionCounter completions;
};

// Runs each row in turn, waiting for its completion, and checks the one request it made.
void expectGoldenRequests(AgentClientFixture& fixture, const std::vector<GoldenRow>& rows);

} // namespace kova_agent_test
