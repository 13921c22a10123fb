// Drops the last reference to an agent client inside one of its completions, which then
// throws, and returns from main while the client's worker, detached by the stop, still logs
// what the completion threw: the library's globals must outlive the worker. Run under
// ThreadSanitizer, a global that ends under it is reported as a race; the exit status is 0
// otherwise.

#include <kova/robot_platforms/detail/tessaro_https_client.h>

#include "support/fake_agent.h"

#include <boost/make_shared.hpp>

#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <stdexcept>

namespace {

using kova::robot_platforms::detail::TessaroHttpsClient;

// What the completion holds, so it outlives main.
struct Release
{
    boost::shared_ptr<TessaroHttpsClient> client;
    std::promise<void> done;
};

} // namespace

int main()
{
    kova_test::FakeAgent agent;
    agent.respond([](const kova_test::AgentRequest&) { return kova_test::AgentReply::ok("1"); });

    const std::shared_ptr<Release> release = std::make_shared<Release>();
    release->client = boost::make_shared<TessaroHttpsClient>();
    release->client->connect("127.0.0.1", agent.port());
    std::future<void> done = release->done.get_future();
    release->client->wakeUp([release](const boost::system::error_code&) {
        boost::shared_ptr<TessaroHttpsClient> last;
        last.swap(release->client);
        last.reset(); // stopped and released here, on its own worker
        release->done.set_value();
        throw std::runtime_error("thrown after the last reference went");
    });
    if (done.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        std::fprintf(stderr, "no reply came\n");
        return 1;
    }
    return 0;
}
