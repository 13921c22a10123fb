#include <kova/robot_platforms/detail/tessaro_tcp_client.h>

#include <stdexcept>

namespace kova { namespace robot_platforms { namespace detail {

void requireHandler(const boost::function_base& handler)
{
    if (handler.empty())
        throw std::invalid_argument("empty completion handler");
}

TessaroTcpClient::TessaroTcpClient() : connection_(new TessaroTcpConnection())
{
}

TessaroTcpClient::~TessaroTcpClient()
{
    connection_->disconnect();
    connection_->joinIoThread();
}

void TessaroTcpClient::connect(const std::string& host, int port, VoidCompletion completion)
{
    requireHandler(completion);
    connection_->connect(host, port, completion);
    connection_->startIoThread();
}

void TessaroTcpClient::disconnect()
{
    connection_->disconnect();
}

}}} // namespace kova::robot_platforms::detail
