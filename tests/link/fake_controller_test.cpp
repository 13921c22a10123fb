/*
 * Sends a batch of frames over one loopback connection to the fake controller and compares its
 * record of each with a JsonCpp parse of the same text. The frames go out in a single write, so
 * the fake must split them itself and keep their order.
 */
#include "support/fake_controller.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <json/reader.h>

#include <string>
#include <vector>

namespace {

using boost::asio::ip::tcp;

// Every frame is recorded as a JSON parse of it reads it, including the frames that the fake
// reads without one.
TEST(FakeController, RecordsWhatTheFramesHold)
{
    // The ids probe the unsigned 32-bit range: 4294967295 is kept, while 4294967296 and -1 do not
    // fit and are expected as 0. Text that does not parse is expected with an empty command, null
    // args and id 0.
    const std::vector<std::string> frames = {
        "{\"args\":null,\"command\":\"getpose\",\"request_id\":7}\n",
        "{\"args\":null,\"command\":\"getpose\",\"request_id\":4294967295}",
        "{\"args\":null,\"command\":\"big\",\"request_id\":4294967296}\n",
        "{\"args\":null,\"command\":\"none\",\"request_id\":}\n",
        "{\"args\":null,\"command\":\"zero\",\"request_id\":0}\n",
        "{\"args\":null,\"command\":\"a\\\"b\\\\c\",\"request_id\":12}\n",
        "{\"args\":{\"x\":1},\"command\":\"moveby\",\"request_id\":13}\n",
        "{\"args\":null,\"command\":\"\",\"request_id\":-1}\n",
        "not json",
    };
    kova_test::FakeController fake;
    boost::asio::io_context io;
    tcp::socket client(io);
    client.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), fake.port()));
    std::string bytes;
    for (const std::string& frame : frames)
        bytes += frame + "\r\n\r\n";
    boost::asio::write(client, boost::asio::buffer(bytes));
    // The write can return before the fake has read anything. Waiting for the full count also
    // keeps seen[i] below within bounds.
    ASSERT_TRUE(fake.waitForRequests(frames.size()));

    const std::vector<kova_test::FakeRequest> seen = fake.requests();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Json::Value value;
        const bool parsed = Json::Reader().parse(frames[i], value) && value.isObject();
        EXPECT_EQ(seen[i].text, frames[i]);
        EXPECT_EQ(seen[i].command, parsed && value["command"].isString() ? value["command"].asString() : "")
            << frames[i];
        EXPECT_EQ(seen[i].args, parsed ? value["args"] : Json::Value()) << frames[i];
        EXPECT_EQ(seen[i].requestId, parsed && value["request_id"].isUInt() ? value["request_id"].asUInt() : 0u)
            << frames[i];
    }
}

} // namespace
