/*
 * Hands byte chunks straight to TessaroTcpConnectionHandler, with no socket, and judges the result
 * from the connection's log lines and from request completions. The tests cover where packets are
 * cut, the limit on bytes held without a delimiter, the buffer's return to its first capacity, and
 * the debug lines of one request with its reply. A handler keeps unfinished bytes between reads,
 * so the order of the reads matters and a fresh handler is needed to start clean.
 */
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include "support/recording_log_appender.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using kova::robot_platforms::detail::TessaroTcpConnection;
using kova::robot_platforms::detail::TessaroTcpConnectionHandler;
using kova::robot_platforms::detail::TessaroTcpRequest;
using kova::robot_platforms::detail::TessaroTcpRequestPtr;
using kova::robot_platforms::detail::TessaroTcpResponse;

const char* const kChannel = "kova.robot_platforms.detail.TessaroTcpConnection";

// The delimiter is left out so that a test can append it, split it over reads or withhold it.
std::string frame(int id) { return "{\"request_id\":" + std::to_string(id) + ",\"result\":1}"; }

// Builds the warning expected for frame(id). The identifier appears as eight hex digits padded
// with zeros, so 10 becomes 0000000a, and the JSON is laid out by toStyledString instead of being
// spelled out here.
std::string notFound(int id)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", id);
    Json::Value value;
    value["request_id"] = id;
    value["result"] = 1;
    return "Request context with request id " + std::string(hex) +
           " not found, the raw response is: " + value.toStyledString();
}

// Feeds reads to a handler over an idle connection: every packet it cuts shows as one WARN
// line (no request is pending, so each valid response is "not found").
class Framing : public ::testing::Test
{
protected:
    // Clearing the recorder first limits the result to lines caused by these reads. The handler is
    // not reset, so bytes left by an earlier feed still count as the start of the next packet.
    std::vector<std::string> feed(const std::vector<std::string>& reads)
    {
        capture.recorder().clear();
        for (const std::string& read : reads)
            handler->onDataReceived(connection, reinterpret_cast<const std::uint8_t*>(read.data()), read.size());
        return capture.messages(kChannel);
    }

    // Declared first, so it is built before the connection and the handler and destroyed after
    // them; lines they log at either end of their lives fall within the capture.
    kova_test::ScopedLogCapture capture{kova::system::util::log_level::warn};
    boost::shared_ptr<TessaroTcpConnection> connection = boost::make_shared<TessaroTcpConnection>();
    std::unique_ptr<TessaroTcpConnectionHandler> handler{new TessaroTcpConnectionHandler};
};

TEST_F(Framing, CutsPacketsAtTheDelimiterWhateverTheReads)
{
    const std::string d = "\r\n\r\n";
    // The near-delimiter case opens with \r\r\n\r and then a brace, so the search must recover
    // from a false start; those bytes are whitespace to JSON, and the packet still reads as frame
    // 8. A delimiter on its own yields a packet of zero bytes, which is reported as corrupted with
    // empty text.
    struct Case
    {
        const char* name;
        std::vector<std::string> reads;
        std::vector<std::string> lines;
    } cases[] = {
        {"one read", {frame(1) + d}, {notFound(1)}},
        {"two in one read", {frame(1) + d + frame(2) + d}, {notFound(1), notFound(2)}},
        {"delimiter in three reads", {frame(3), "\r\n", "\r\n"}, {notFound(3)}},
        {"delimiter split 1+3", {frame(4) + "\r", "\n\r\n"}, {notFound(4)}},
        {"delimiter split 3+1", {frame(5) + "\r\n\r", "\n"}, {notFound(5)}},
        {"tail kept for the next read", {frame(6) + d + "{\"re", "quest_id\":7,\"result\":1}" + d},
         {notFound(6), notFound(7)}},
        {"near-delimiters inside a packet", {"\r\r\n\r" + frame(8) + d}, {notFound(8)}},
        {"no delimiter yet", {frame(9) + "\r\n\r"}, {}},
        {"empty packet", {d}, {"Received corrupted response: "}},
        {"whitespace before the delimiter", {frame(10) + " \n" + d}, {notFound(10)}},
    };
    for (const Case& c : cases) {
        // The case without a full delimiter leaves a partial packet behind, which would otherwise
        // be glued to the front of the next case.
        handler.reset(new TessaroTcpConnectionHandler);
        EXPECT_EQ(feed(c.reads), c.lines) << c.name;
    }
}

TEST_F(Framing, ByteByByte)
{
    // The middle packet is a lone brace, so the stream also shows that a corrupted packet does not
    // disturb the cutting of the one after it.
    const std::string stream = frame(11) + "\r\n\r\n{\r\n\r\n" + frame(12) + "\r\n\r\n";
    std::vector<std::string> reads;
    for (char c : stream)
        reads.push_back(std::string(1, c));
    EXPECT_EQ(feed(reads), (std::vector<std::string>{notFound(11), "Received corrupted response: {", notFound(12)}));
}

TEST_F(Framing, DeeplyNestedJsonIsCorruptedNotACrash)
{
    std::string deep(100000, '[');
    std::vector<std::string> lines = feed({deep + "\r\n\r\n"});
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix check that leaves out
    // the rest of a very long line.
    EXPECT_EQ(lines[0].rfind("Received corrupted response: [[[", 0), 0u);
}

TEST_F(Framing, APeerThatNeverSendsTheDelimiterFailsTheConnection)
{
    std::vector<boost::system::error_code> results;
    // Nothing is connected, so this request stays pending and serves as the witness: its
    // completion shows that the handler failed the connection.
    connection->sendRequest(TessaroTcpRequestPtr(new TessaroTcpRequest("waiting")),
                            [&](const boost::system::error_code& ec, const TessaroTcpRequest&,
                                const TessaroTcpResponse&) { results.push_back(ec); });
    const std::string chunk(1024 * 1024, 'x');
    // The last possible pass starts at or below the limit and ends above it, so the limit is
    // certain to be exceeded; a handler that never gave up would still leave the loop and fail the
    // count below.
    for (std::size_t fed = 0; fed <= TessaroTcpConnectionHandler::kMaxAccumulatedBytes && results.empty();
         fed += chunk.size())
        handler->onDataReceived(connection, reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], boost::system::errc::make_error_code(boost::system::errc::message_size));
}

// A message larger than the buffer's initial capacity grows it; once handled, the buffer
// goes back to that capacity, keeping the start of the next packet when one was read with it.
TEST_F(Framing, TheBufferShrinksBackAfterALargeMessage)
{
    EXPECT_EQ(handler->bufferCapacity(), TessaroTcpConnectionHandler::kInitialBufferBytes);
    // 4 << 20 is 4194304 letters, so with reads of 65536 bytes the message takes 65 reads and the
    // buffer has to grow on the way.
    const std::string large = "{\"request_id\":5,\"result\":\"" + std::string(4 << 20, 'a') + "\"}\r\n\r\n";
    const struct
    {
        const char* name;
        std::string tail; // read together with the end of the large message
    } cases[] = {{"alone", ""}, {"with the start of the next", frame(6).substr(0, 10)}};
    // Both cases use the same handler, so the second also shows that a buffer that has shrunk can
    // grow again.
    for (const auto& c : cases) {
        const std::string bytes = large + c.tail;
        const std::size_t readSize = 64 * 1024;
        std::vector<std::string> reads;
        for (std::size_t at = 0; at < bytes.size(); at += readSize)
            reads.push_back(bytes.substr(at, readSize));
        EXPECT_EQ(feed(reads).size(), 1u) << c.name;
        EXPECT_EQ(handler->bufferCapacity(), TessaroTcpConnectionHandler::kInitialBufferBytes) << c.name;
        // Sends what the tail did not carry. In the second case the handler already holds
        // {"request_ and this begins with id":6, so the packet parses only if the kept bytes
        // survived the shrinking.
        const std::string rest = frame(6).substr(c.tail.size()) + "\r\n\r\n";
        EXPECT_EQ(feed({rest}), std::vector<std::string>{notFound(6)}) << c.name;
    }
}

// The debug lines carry the exact texts: the request as written (its LF included, the
// delimiter not) and each packet as cut, before it is parsed.
TEST(ConnectionDebugLines, NameTheRequestSentAndThePacketReceived)
{
    namespace log_level = kova::system::util::log_level;
    kova_test::ScopedLogCapture capture{log_level::debug};
    const boost::shared_ptr<TessaroTcpConnection> connection = boost::make_shared<TessaroTcpConnection>();
    int calls = 0;
    Json::Value result;
    connection->sendRequest(TessaroTcpRequestPtr(new TessaroTcpRequest("getpose")),
                            [&](const boost::system::error_code& ec, const TessaroTcpRequest&,
                                const TessaroTcpResponse& response) {
                                ++calls;
                                EXPECT_FALSE(ec);
                                result = response.result();
                            });
    connection->onConnected(); // sends what waited; with no socket the bytes stay queued
    const std::vector<kova_test::LoggedLine> sent = capture.lines();
    ASSERT_EQ(sent.size(), 1u);
    // The keys come out in alphabetical order, which puts request_id last; the identifier can then
    // be cut from the end of the line without knowing it beforehand.
    const std::string prefix = "Sending request: {\"args\":null,\"command\":\"getpose\",\"request_id\":";
    ASSERT_EQ(sent[0].message.rfind(prefix, 0), 0u) << sent[0].message;
    EXPECT_EQ(sent[0].channel, kChannel);
    EXPECT_EQ(sent[0].level, log_level::debug);
    const std::string tail = sent[0].message.substr(prefix.size());
    // Keeps the size() - 2 below from wrapping around on a short tail. For identifier 1 the tail
    // is 1, a brace and LF, and the cut leaves 1.
    ASSERT_GE(tail.size(), 2u);
    EXPECT_EQ(tail.substr(tail.size() - 2), "}\n");
    const std::string id = tail.substr(0, tail.size() - 2);

    // The blank after the closing brace would vanish if the JSON were written out again, so it
    // shows that the debug line carries the packet's own bytes.
    const std::string packet = "{\"request_id\":" + id + ",\"result\":{\"x\":1}} ";
    const std::string read = packet + "\r\n\r\n";
    TessaroTcpConnectionHandler handler;
    capture.recorder().clear();
    handler.onDataReceived(connection, reinterpret_cast<const std::uint8_t*>(read.data()), read.size());
    EXPECT_EQ(capture.lines(),
              (std::vector<kova_test::LoggedLine>{{kChannel, log_level::debug, "Recevied response: " + packet}}));
    // The completion ran inside onDataReceived on this thread, so no wait is needed before reading
    // calls and result.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result["x"].asInt(), 1);
}

} // namespace
