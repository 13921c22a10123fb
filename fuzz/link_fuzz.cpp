// Random bytes into the controller link's packet framing (fed in reads of a size the first
// byte picks) and, as one packet, into the response envelope and status decoding.
#include <kova/robot_platforms/detail/tessaro_tcp_connection.h>

#include <boost/make_shared.hpp>
#include <json/reader.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

using kova::robot_platforms::detail::TessaroTcpConnection;
using kova::robot_platforms::detail::TessaroTcpConnectionHandler;
using kova::robot_platforms::detail::TessaroTcpRequestPtr;
using kova::robot_platforms::detail::TessaroTcpResponsePtr;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const boost::shared_ptr<TessaroTcpConnection> connection = boost::make_shared<TessaroTcpConnection>();
    if (size == 0)
        return 0;

    TessaroTcpConnectionHandler handler;
    const std::size_t step = data[0] % 64 + 1;
    for (std::size_t at = 1; at < size; at += step)
        handler.onDataReceived(connection, data + at, std::min(step, size - at));

    const char* text = reinterpret_cast<const char*>(data + 1);
    Json::Value value;
    bool parsed = false;
    try {
        parsed = Json::Reader().parse(text, text + size - 1, value, false);
    } catch (const std::exception&) {
        return 0;
    }
    if (!parsed)
        return 0;
    // Neither may throw, whatever the value.
    if (TessaroTcpResponsePtr response = kova::json::fromJson<TessaroTcpResponsePtr>(value))
        TessaroTcpConnection::statusOf(response->result());
    TessaroTcpConnection::statusOf(value);
    try {
        kova::json::fromJson<TessaroTcpRequestPtr>(value);
    } catch (const std::exception&) {
        // A request of the wrong shape is a reading error of the converter family.
    }
    return 0;
}
