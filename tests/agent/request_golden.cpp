#include "request_golden.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <chrono>

namespace kova_agent_test {

bool CompletionCounter::waitFor(std::size_t count)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&]() { return codes_.size() >= count; });
}

std::size_t CompletionCounter::count() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return codes_.size();
}

std::vector<boost::system::error_code> CompletionCounter::codes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return codes_;
}

// Notifies under the lock: a waiter that returns may destroy the counter at once.
void CompletionCounter::record(const boost::system::error_code& code)
{
    std::lock_guard<std::mutex> lock(mutex_);
    codes_.push_back(code);
    changed_.notify_all();
}

AgentClientFixture::AgentClientFixture()
    : client(boost::make_shared<TessaroHttpsClient>())
{
    agent.respond([](const kova_test::AgentRequest&) { return kova_test::AgentReply::ok("1"); });
    client->connect("127.0.0.1", agent.port());
}

AgentClientFixture::~AgentClientFixture() { client->disconnect(); }

void expectGoldenRequests(AgentClientFixture& fixture, const std::vector<GoldenRow>& rows)
{
    for (const GoldenRow& row : rows) {
        const std::size_t before = fixture.agent.requests().size();
        const std::size_t done = fixture.completions.count();
        row.call(*fixture.client, fixture.completions);
        ASSERT_TRUE(fixture.completions.waitFor(done + 1)) << row.label;
        ASSERT_TRUE(fixture.agent.waitForRequests(before + 1)) << row.label;
        const std::vector<kova_test::AgentRequest> requests = fixture.agent.requests();
        ASSERT_EQ(before + 1, requests.size()) << row.label;
        const kova_test::AgentRequest& request = requests.back();
        EXPECT_EQ(row.method, request.method) << row.label;
        EXPECT_EQ(row.target, request.target) << row.label;
        EXPECT_EQ(row.body.empty() ? std::string() : row.body + "\n", request.body) << row.label;
    }
}

} // namespace kova_agent_test
