// An allocation that fails inside libcurl's write callback, made to happen by replacing the
// global allocation functions for this program: one of the given size throws.
#include "https_outcomes.h"

#include "support/fake_agent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<std::size_t> failingSize{0};

void* allocate(std::size_t size)
{
    if (size != 0 && size == failingSize.load())
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* allocateOrNull(std::size_t size) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

using namespace kova_http_test;
using kova_test::AgentReply;
using kova_test::FakeAgent;

// The transport reserves an announced body's length at once: a body of this length makes
// the write callback's allocation fail.
const std::size_t kFailingLength = 777777;

TEST(HttpsCallbackFailureTest, AnExceptionInTheWriteCallbackEndsOnlyThatTransfer)
{
    FakeAgent agent;
    agent.answer("/tessaro/held", AgentReply::ok("held").held());
    agent.answer("/tessaro/fails", AgentReply::ok(std::string(kFailingLength, 'x')));
    agent.answer("/tessaro/after", AgentReply::ok("after"));
    boost::shared_ptr<TessaroHttpsConnection> connection = boost::make_shared<TessaroHttpsConnection>();
    connection->setHost(agent.url(), 0);
    connection->start();
    Outcomes outcomes;

    connection->sendRequest(makeRequest("GET", "/tessaro/held"), outcomes.completion("held"));
    ASSERT_TRUE(agent.waitForRequests(1));
    failingSize = kFailingLength;
    connection->sendRequest(makeRequest("GET", "/tessaro/fails"), outcomes.completion("fails"));
    ASSERT_TRUE(outcomes.waitFor(1));
    failingSize = 0;
    agent.release();
    ASSERT_TRUE(outcomes.waitFor(2));
    connection->sendRequest(makeRequest("GET", "/tessaro/after"), outcomes.completion("after"));
    ASSERT_TRUE(outcomes.waitFor(3));
    connection->stop();

    const std::vector<Outcome> all = outcomes.all();
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ("fails", all[0].tag);
    EXPECT_FALSE(all[0].ec);
    EXPECT_EQ(CURLE_WRITE_ERROR, all[0].response.transferResult());
    EXPECT_TRUE(all[0].response.body().empty());
    for (std::size_t i = 1; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].tag);
        EXPECT_EQ(CURLE_OK, all[i].response.transferResult());
        EXPECT_EQ(all[i].tag, text(all[i].response.body()));
    }
    EXPECT_EQ("held", all[1].tag);
}

} // namespace
