// A transfer that libcurl refuses to add among several handed over together, made to happen
// by replacing curl_multi_add_handle for this program: the chosen add fails as it would out
// of memory, and that transfer's completion stops the transport.
#include "https_outcomes.h"

#include "support/fake_agent.h"

#include <boost/asio/error.hpp>

#include <curl/curl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace {

std::atomic<int> adds{0};
std::atomic<int> refusedAdd{0}; // counted from 1; 0: none

} // namespace

extern "C" CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy)
{
    typedef CURLMcode (*Add)(CURLM*, CURL*);
    static const Add libcurlAdd = reinterpret_cast<Add>(dlsym(RTLD_NEXT, "curl_multi_add_handle"));
    if (++adds == refusedAdd.load())
        return CURLM_OUT_OF_MEMORY;
    return libcurlAdd(multi, easy);
}

namespace {

using namespace kova_http_test;
using kova_test::FakeAgent;

// The refused transfer completes once with its failure; its completion's stop completes the
// others once each with operation_aborted and frees their handles, which the rest of the
// batch then leaves alone.
TEST(HttpsAddRefusedTest, AStopInTheRefusedTransfersCompletionEndsTheBatchOnce)
{
    const int kBatch = 3;
    for (int refused = 1; refused <= kBatch; ++refused) {
        SCOPED_TRACE("refused add " + std::to_string(refused));
        FakeAgent agent;
        boost::shared_ptr<TessaroHttpsConnection> connection = boost::make_shared<TessaroHttpsConnection>();
        connection->setHost(agent.url(), 0);
        // Held by the completions too: the worker, detached by the stop, may still be in one
        // when the test has seen all of them.
        const std::shared_ptr<Outcomes> outcomes = std::make_shared<Outcomes>();
        const boost::weak_ptr<TessaroHttpsConnection> weakConnection = connection;
        for (int i = 1; i <= kBatch; ++i) {
            const TessaroHttpsConnection::Completion record = outcomes->completion(std::to_string(i));
            // Queued before start, so that the worker's first pass hands all of them over.
            connection->sendRequest(makeRequest("GET", "/tessaro/" + std::to_string(i)),
                                    [outcomes, weakConnection, record](const boost::system::error_code& ec,
                                                                       const TessaroHttpsRequest& request,
                                                                       const TessaroHttpsResponse& response) {
                                        record(ec, request, response);
                                        if (response.transferResult() != CURLE_FAILED_INIT)
                                            return;
                                        if (const auto owner = weakConnection.lock())
                                            owner->stop();
                                    });
        }
        adds = 0;
        refusedAdd = refused;
        connection->start();
        ASSERT_TRUE(outcomes->waitFor(kBatch));
        EXPECT_FALSE(outcomes->waitFor(kBatch + 1, std::chrono::milliseconds(200)));
        refusedAdd = 0;

        const std::vector<Outcome> all = outcomes->all();
        ASSERT_EQ(std::size_t(kBatch), all.size());
        EXPECT_EQ(std::to_string(refused), all[0].tag);
        EXPECT_FALSE(all[0].ec);
        EXPECT_EQ(CURLE_FAILED_INIT, all[0].response.transferResult());
        for (std::size_t i = 1; i < all.size(); ++i) {
            EXPECT_NE(all[0].tag, all[i].tag);
            EXPECT_EQ(boost::asio::error::operation_aborted, all[i].ec) << all[i].tag;
        }
        EXPECT_EQ(0u, agent.connectionCount());
    }
}

} // namespace
