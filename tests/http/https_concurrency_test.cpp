#include "https_outcomes.h"

#include "support/fake_agent.h"

#include <gtest/gtest.h>

#include <boost/asio/error.hpp>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace kova_http_test;
using kova_test::AgentReply;
using kova_test::AgentRequest;
using kova_test::FakeAgent;

TEST(HttpsConcurrencyTest, SendersAndAStopInTheMiddleCompleteEveryRequestOnce)
{
    FakeAgent agent;
    agent.respond([](const AgentRequest&) { return AgentReply::ok("done"); });
    boost::shared_ptr<TessaroHttpsConnection> connection = boost::make_shared<TessaroHttpsConnection>();
    connection->setHost(agent.url(), 0);
    connection->start();

    const int senders = 4;
    const int perSender = 50;
    Outcomes outcomes;
    std::vector<std::thread> threads;
    for (int s = 0; s < senders; ++s) {
        threads.emplace_back([&, s]() {
            for (int i = 0; i < perSender; ++i) {
                const std::string tag = std::to_string(s) + "-" + std::to_string(i);
                connection->sendRequest(makeRequest(i % 2 ? "POST" : "GET", "/tessaro/" + tag, i % 2 ? tag : ""),
                                        outcomes.completion(tag));
            }
        });
    }
    ASSERT_TRUE(outcomes.waitFor(20));
    connection->stop();
    for (std::thread& thread : threads)
        thread.join();

    const std::vector<Outcome> all = outcomes.all();
    EXPECT_EQ(static_cast<std::size_t>(senders * perSender), all.size());
    std::set<std::string> tags;
    for (const Outcome& outcome : all) {
        tags.insert(outcome.tag);
        if (outcome.ec) {
            EXPECT_EQ(boost::asio::error::operation_aborted, outcome.ec) << outcome.tag;
        } else {
            EXPECT_EQ("/tessaro/" + outcome.tag, outcome.uri);
            EXPECT_EQ(CURLE_OK, outcome.response.transferResult()) << outcome.tag;
            EXPECT_EQ("done", text(outcome.response.body())) << outcome.tag;
        }
    }
    EXPECT_EQ(all.size(), tags.size());
}

} // namespace
