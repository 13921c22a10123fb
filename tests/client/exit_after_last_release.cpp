// Drops the last reference to a client inside one of its completions and returns from main
// while that client's I/O thread still reads the rest of the reply: the library's globals
// must outlive the thread. Run under ThreadSanitizer, a global that ends under the thread
// is reported as a race; the exit status is 0 otherwise.

#include <kova/robot_platforms/detail/tessaro_tcp_client.h>

#include "support/connected_client.h"
#include "support/fake_controller.h"

#include <boost/make_shared.hpp>
#include <json/value.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using kova::robot_platforms::detail::TessaroTcpClient;
using kova_test::FakeReply;
using kova_test::FakeRequest;

const std::size_t kInFlight = 50;

// What the completions share; each holds it, so it outlives main.
struct Release
{
    boost::shared_ptr<TessaroTcpClient> client;
    std::atomic<bool> first{true};
    std::promise<void> done;
};

} // namespace

int main()
{
    std::mutex mutex;
    std::vector<std::uint32_t> ids;
    kova_test::FakeController fake;
    // Every request is answered in one write once the last one came, so the packets after
    // the first answer are still being read when the first completion has run.
    fake.respond([&](const FakeRequest& request) {
        std::lock_guard<std::mutex> lock(mutex);
        ids.push_back(request.requestId);
        std::vector<FakeReply> replies;
        if (ids.size() < kInFlight)
            return replies;
        for (std::uint32_t id : ids)
            replies.push_back(FakeReply::result(Json::Value(1)).withRequestId(id).held());
        replies.back() = FakeReply::result(Json::Value(1)).withRequestId(ids.back());
        return replies;
    });

    const std::shared_ptr<Release> release = std::make_shared<Release>();
    release->client = boost::make_shared<TessaroTcpClient>();
    kova_test::connectTo(*release->client, fake);
    std::future<void> done = release->done.get_future();
    for (std::size_t i = 0; i < kInFlight; ++i) {
        release->client->sendRequest<Json::Value>(
            "ping", Json::Value(), [release](const boost::system::error_code&, const Json::Value&) {
                if (!release->first.exchange(false))
                    return;
                boost::shared_ptr<TessaroTcpClient> last;
                last.swap(release->client);
                last.reset(); // destroyed here, on its own I/O thread
                release->done.set_value();
            });
    }
    if (done.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        std::fprintf(stderr, "no reply came\n");
        return 1;
    }
    return 0;
}
