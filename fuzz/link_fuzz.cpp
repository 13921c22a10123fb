// Random bytes into the controller link. Requests with the identifiers 1 to 4 are
// registered, then the bytes after the first go through the packet framing in reads of a
// size the first byte picks, so that the responses among them complete those requests
// (success, status errors, results and identifiers of any kind). Every request completes
// exactly once: by its response or by the failure that ends the run. The same bytes, as one
// packet, also go into the envelope and status decoding.
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include "fuzz_support.h"

#include <boost/make_shared.hpp>
#include <json/reader.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

using kova::robot_platforms::detail::TessaroTcpConnection;
using kova::robot_platforms::detail::TessaroTcpConnectionHandler;
using kova::robot_platforms::detail::TessaroTcpRequest;
using kova::robot_platforms::detail::TessaroTcpRequestPtr;
using kova::robot_platforms::detail::TessaroTcpResponse;
using kova::robot_platforms::detail::TessaroTcpResponsePtr;

const std::uint32_t kFirstId = 1;
const int kRequests = 4;

using kova_fuzz::check;

void answerRequests(const std::uint8_t* data, std::size_t size)
{
    const boost::shared_ptr<TessaroTcpConnection> connection = boost::make_shared<TessaroTcpConnection>(kFirstId);
    int calls[kRequests] = {};
    for (int i = 0; i < kRequests; ++i) {
        connection->sendRequest(boost::make_shared<TessaroTcpRequest>("fuzz"),
                                [&calls, i](const boost::system::error_code&, const TessaroTcpRequest&,
                                            const TessaroTcpResponse& response) {
                                    check(response.requestId() == 0 || response.requestId() == kFirstId + i);
                                    ++calls[i];
                                });
    }
    TessaroTcpConnectionHandler handler;
    const std::size_t step = data[0] % 64 + 1;
    for (std::size_t at = 1; at < size; at += step)
        handler.onDataReceived(connection, data + at, std::min(step, size - at));
    connection->failAll(boost::asio::error::operation_aborted);
    // The I/O thread that the deadlines started ends within the input. Left running, it could
    // drop the last reference itself and still be freeing the connection during the leak
    // check that follows the input.
    connection->disconnect();
    connection->joinIoThread();
    for (int count : calls)
        check(count == 1);
}

void decodeOnePacket(const char* text, std::size_t size)
{
    Json::Value value;
    bool parsed = false;
    try {
        parsed = Json::Reader().parse(text, text + size, value, false);
    } catch (const std::exception&) {
        return;
    }
    if (!parsed)
        return;
    // Neither may throw, whatever the value.
    if (TessaroTcpResponsePtr response = kova::json::fromJson<TessaroTcpResponsePtr>(value))
        TessaroTcpConnection::statusOf(response->result());
    TessaroTcpConnection::statusOf(value);
    try {
        kova::json::fromJson<TessaroTcpRequestPtr>(value);
    } catch (const std::exception&) {
        // A request of the wrong shape is a reading error of the converter family.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    answerRequests(data, size);
    decodeOnePacket(reinterpret_cast<const char*>(data + 1), size - 1);
    return 0;
}
