// Member definitions of TcpClient; included by tcp_client.h.

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/bind/bind.hpp>
#include <boost/chrono.hpp>
#include <boost/weak_ptr.hpp>

#include <kova/system/this_thread.h>
#include <kova/system/util/log.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace kova { namespace system { namespace util {

// Channel of the transport's own log lines.
constexpr const char* kTcpClientChannel = "kova.system.util.TcpClient";

// How long the I/O thread polls for more work after a handler before it sleeps, on a link
// whose recent replies came within that time.
const boost::chrono::microseconds kIoSpinLimit(100);

template <class H, std::size_t N>
TcpClient<H, N>::TcpClient()
    : io_(new boost::asio::io_context(1)), // one thread runs it
      pace_(new ReplyPace),
      resolver_(*io_),
      socket_(*io_),
      state_(Idle),
      stopping_(false),
      handler_(new H),
      ioThreads_(new kova::system::detail::EndingThreads),
      sending_(false),
      sendsFailed_(false),
      work_(io_->get_executor()),
      heldBytes_(0),
      sendBound_(static_cast<std::size_t>(-1)),
      sentCount_(0),
      receiveFailed_(false)
{
}

template <class H, std::size_t N>
TcpClient<H, N>::~TcpClient()
{
    // No reference is left, so no handler of ours can run: with the work released, the
    // thread ends once what is queued has run.
    {
        boost::mutex::scoped_lock lock(sendMutex_);
        work_.reset();
    }
    ioThreads_->ending();
    boost::thread finishing;
    {
        boost::mutex::scoped_lock lock(stateMutex_);
        if (ioThread_.joinable()) {
            if (ioThread_.get_id() == boost::this_thread::get_id())
                ioThread_.detach();
            else
                finishing = boost::move(ioThread_);
        }
    }
    if (finishing.joinable())
        finishing.join();
    boost::system::error_code ignored;
    socket_.close(ignored);
    delete handler_;
    handler_ = nullptr;
}

template <class H, std::size_t N>
bool TcpClient<H, N>::connect(const std::string& host, int port)
{
    // The resolver would take a port's text modulo 65536, and no host for the loopback.
    const bool valid = !host.empty() && port >= 1 && port <= 65535;
    {
        boost::mutex::scoped_lock lock(stateMutex_);
        if (state_ != Idle)
            return false;
        state_ = valid ? Resolving : Failed;
    }
    if (!valid) {
        // Posted before the work is released, as for a disconnect before connect.
        boost::weak_ptr<TcpClient> weakSelf = this->shared_from_this();
        boost::asio::post(*io_, [weakSelf]() {
            if (boost::shared_ptr<TcpClient> self = weakSelf.lock())
                self->handler_->onConnectFailed(self, boost::asio::error::invalid_argument);
        });
        failSends();
        return true;
    }
    boost::shared_ptr<TcpClient> self = this->shared_from_this();
    std::string service = std::to_string(port);
    boost::asio::post(*io_, [self, host, service]() { self->startResolve(host, service); });
    return true;
}

template <class H, std::size_t N>
void TcpClient<H, N>::startIoThread()
{
    boost::mutex::scoped_lock lock(stateMutex_);
    if (ioThread_.joinable())
        return;
    boost::shared_ptr<boost::asio::io_context> io = io_;
    boost::shared_ptr<const ReplyPace> pace = pace_;
    boost::weak_ptr<TcpClient> weakSelf = this->shared_from_this();
    boost::shared_ptr<kova::system::detail::EndingThreads> threads = ioThreads_;
    threads->started(); // before the thread, which may end at once
    try {
        ioThread_ = boost::thread([io, pace, weakSelf, threads]() mutable {
            runIoThread(*io, *pace, weakSelf);
            // What the thread holds goes before the process's exit may go on.
            weakSelf.reset();
            io.reset();
            pace.reset();
            threads->ended();
        });
    } catch (...) {
        threads->ended();
        throw;
    }
}

template <class H, std::size_t N>
void TcpClient<H, N>::joinIoThread()
{
    boost::thread finished;
    {
        boost::mutex::scoped_lock lock(stateMutex_);
        if (!ioThread_.joinable() || ioThread_.get_id() == boost::this_thread::get_id())
            return;
        finished = boost::move(ioThread_);
    }
    finished.join();
}

template <class H, std::size_t N>
void TcpClient<H, N>::runIoThread(boost::asio::io_context& io, const ReplyPace& pace,
                                  const boost::weak_ptr<TcpClient>& weakSelf)
{
    kova::system::this_thread::setName("TcpClient");
    for (;;) {
        try {
            runBusy(io, pace);
            return;
        } catch (const std::exception& e) {
            kova::system::util::error(kTcpClientChannel, "Unexpected exception on the I/O thread: %s",
                                      e.what());
        } catch (...) {
            kova::system::util::error(kTcpClientChannel, "Unexpected exception on the I/O thread");
        }
        // An exception escaped a handler: the link is failed so that nothing waits on it.
        try {
            if (boost::shared_ptr<TcpClient> self = weakSelf.lock())
                self->failLink(boost::system::errc::make_error_code(boost::system::errc::io_error));
        } catch (...) {
            kova::system::util::error(kTcpClientChannel, "Unexpected exception while failing the link");
        }
    }
}

template <class H, std::size_t N>
void TcpClient<H, N>::runBusy(boost::asio::io_context& io, const ReplyPace& pace)
{
    while (io.run_one() > 0) {
        // After a handler, poll for the next one a little before blocking again: a reply or a
        // request that comes quickly is then handled without waking a sleeping thread. On a
        // link whose replies take longer, the poll would find nothing.
        if (!pace.within(kIoSpinLimit))
            continue;
        boost::chrono::steady_clock::time_point until = boost::chrono::steady_clock::now() + kIoSpinLimit;
        while (boost::chrono::steady_clock::now() < until) {
            if (io.poll() > 0) {
                if (!pace.within(kIoSpinLimit))
                    break;
                until = boost::chrono::steady_clock::now() + kIoSpinLimit;
            } else if (io.stopped()) {
                return;
            } else {
                boost::this_thread::yield();
            }
        }
    }
}

template <class H, std::size_t N>
int TcpClient<H, N>::state()
{
    boost::mutex::scoped_lock lock(stateMutex_);
    return state_;
}

template <class H, std::size_t N>
void TcpClient<H, N>::setState(int state)
{
    boost::mutex::scoped_lock lock(stateMutex_);
    state_ = state;
}

template <class H, std::size_t N>
bool TcpClient<H, N>::stopRequested()
{
    boost::mutex::scoped_lock lock(stateMutex_);
    return stopping_;
}

template <class H, std::size_t N>
void TcpClient<H, N>::startResolve(const std::string& host, const std::string& service)
{
    if (stopRequested()) {
        failConnect(boost::asio::error::operation_aborted);
        return;
    }
    resolver_.async_resolve(host, service, boost::asio::ip::tcp::resolver::all_matching,
                            boost::bind(&TcpClient::handleResolve, this->shared_from_this(),
                                        boost::placeholders::_1, boost::placeholders::_2));
}

template <class H, std::size_t N>
void TcpClient<H, N>::handleResolve(const boost::system::error_code& ec,
                                    const boost::asio::ip::tcp::resolver::results_type& results)
{
    if (state() != Resolving)
        return;
    boost::system::error_code error = ec;
    if (!error && stopRequested())
        error = boost::asio::error::operation_aborted;
    if (error) {
        handler_->onResolveFailed(this->shared_from_this(), error);
        setState(Failed);
        failSends();
        return;
    }
    handler_->onResolved(this->shared_from_this(), results.begin(), results.end());
    setState(Connecting);
    currentEndpoint_ = results.begin();
    endEndpoint_ = results.end();
    if (currentEndpoint_ == endEndpoint_) {
        failConnect(boost::asio::error::host_not_found);
        return;
    }
    connectNext();
}

template <class H, std::size_t N>
void TcpClient<H, N>::connectNext()
{
    socket_.async_connect(currentEndpoint_->endpoint(),
                          boost::bind(&TcpClient::handleConnect, this->shared_from_this(),
                                      boost::placeholders::_1));
}

template <class H, std::size_t N>
void TcpClient<H, N>::handleConnect(const boost::system::error_code& ec)
{
    if (state() != Connecting)
        return;
    if (ec || stopRequested()) {
        ++currentEndpoint_;
        if (!ec || currentEndpoint_ == endEndpoint_ || stopRequested()) {
            failConnect(ec ? ec : boost::asio::error::operation_aborted);
            return;
        }
        closeSocket();
        connectNext();
        return;
    }
    // Connected before the event: a handler that throws fails an open link, and the connect
    // outcome, once reported, is never reported again as a failure.
    setState(Connected);
    handler_->onConnected(this->shared_from_this(), currentEndpoint_);
    readSome();
    startSend();
}

template <class H, std::size_t N>
void TcpClient<H, N>::failConnect(const boost::system::error_code& ec)
{
    handler_->onConnectFailed(this->shared_from_this(), ec);
    setState(Failed);
    closeSocket();
}

template <class H, std::size_t N>
void TcpClient<H, N>::readSome()
{
    socket_.async_read_some(boost::asio::buffer(receiveBuffer_.data(), N),
                            boost::bind(&TcpClient::handleRead, this->shared_from_this(),
                                        boost::placeholders::_1, boost::placeholders::_2));
}

template <class H, std::size_t N>
void TcpClient<H, N>::handleRead(const boost::system::error_code& ec, std::size_t n)
{
    if (!ec && n > 0) {
        pace_->read(boost::chrono::steady_clock::now());
        handler_->onDataReceived(this->shared_from_this(), receiveBuffer_.data(), n);
    }
    if (!ec && socket_.is_open()) {
        readSome();
        return;
    }
    // Failed, or closed while this read's data was waiting to be handled: the read is not
    // re-armed on a closed descriptor.
    if (!receiveFailed_) {
        receiveFailed_ = true;
        handler_->onReceiveFailed(this->shared_from_this(),
                                  causeOf(ec ? ec : boost::asio::error::operation_aborted));
    }
    closeSocket();
}

template <class H, std::size_t N>
boost::system::error_code TcpClient<H, N>::causeOf(const boost::system::error_code& ec)
{
    return stopRequested() ? boost::system::error_code(boost::asio::error::operation_aborted) : ec;
}

template <class H, std::size_t N>
typename TcpClient<H, N>::SendResult TcpClient<H, N>::send(const std::vector<std::uint8_t>& bytes)
{
    return queueBytes(bytes, nullptr);
}

template <class H, std::size_t N>
typename TcpClient<H, N>::SendResult TcpClient<H, N>::send(std::vector<std::uint8_t>&& bytes)
{
    return queueBytes(bytes, &bytes);
}

template <class H, std::size_t N>
void TcpClient<H, N>::setSendBound(std::size_t bytes)
{
    boost::mutex::scoped_lock lock(sendMutex_);
    sendBound_ = bytes;
}

template <class H, std::size_t N>
std::size_t TcpClient<H, N>::queuedBytes()
{
    boost::mutex::scoped_lock lock(sendMutex_);
    return heldBytes_;
}

template <class H, std::size_t N>
typename TcpClient<H, N>::SendResult TcpClient<H, N>::queueBytes(const Bytes& bytes, Bytes* adoptable)
{
    if (bytes.empty())
        return Queued;
    {
        boost::mutex::scoped_lock lock(sendMutex_);
        if (sendsFailed_)
            return LinkDown;
        if (heldBytes_ > sendBound_ || bytes.size() > sendBound_ - heldBytes_)
            return OverBound;
        heldBytes_ += bytes.size();
        if (adoptable)
            queued_.push_back(std::move(*adoptable));
        else
            queued_.push_back(bytes);
        noteSentPace(*pace_); // for a wait on this thread that follows
        if (sending_)
            return Queued;
        sending_ = true;
    }
    boost::weak_ptr<TcpClient> weakSelf = this->shared_from_this();
    boost::asio::post(*io_, [weakSelf]() {
        if (boost::shared_ptr<TcpClient> self = weakSelf.lock())
            self->writeQueued();
    });
    return Queued;
}

template <class H, std::size_t N>
void TcpClient<H, N>::startSend()
{
    {
        boost::mutex::scoped_lock lock(sendMutex_);
        if (sending_ || queued_.empty())
            return;
        sending_ = true;
    }
    writeQueued();
}

template <class H, std::size_t N>
void TcpClient<H, N>::writeQueued()
{
    bool connected = state() == Connected && socket_.is_open();
    boost::mutex::scoped_lock lock(sendMutex_);
    if (!connected) {
        // Not up yet: the bytes wait for handleConnect. Gone: failSends dropped them.
        sending_ = false;
        return;
    }
    inFlight_.swap(queued_); // nothing is in flight here: the whole queue moves in
    sentCount_ = 0;
    lock.unlock();
    writeSome();
}

template <class H, std::size_t N>
void TcpClient<H, N>::writeSome()
{
    gather_.clear();
    const std::size_t count = std::min(inFlight_.size(), kGatherLimit);
    gather_.push_back(boost::asio::buffer(inFlight_.front().data() + sentCount_,
                                          inFlight_.front().size() - sentCount_));
    for (std::size_t i = 1; i < count; ++i)
        gather_.push_back(boost::asio::buffer(inFlight_[i]));
    pace_->wrote(boost::chrono::steady_clock::now());
    socket_.async_write_some(gather_,
                             boost::bind(&TcpClient::handleWrite, this->shared_from_this(),
                                         boost::placeholders::_1, boost::placeholders::_2));
}

template <class H, std::size_t N>
void TcpClient<H, N>::handleWrite(const boost::system::error_code& ec, std::size_t n)
{
    if (ec) {
        inFlight_.clear();
        failSends();
        handler_->onSendFailed(this->shared_from_this(), causeOf(ec));
        closeSocket();
        return;
    }
    // Each buffer written in full is freed before its bytes leave the count.
    std::size_t released = 0;
    while (n > 0) {
        const std::size_t rest = inFlight_.front().size() - sentCount_;
        if (n < rest) {
            sentCount_ += n;
            break;
        }
        n -= rest;
        released += inFlight_.front().size();
        inFlight_.pop_front();
        sentCount_ = 0;
    }
    if (released > 0) {
        boost::mutex::scoped_lock lock(sendMutex_);
        if (!sendsFailed_)
            heldBytes_ -= released;
    }
    if (!socket_.is_open()) {
        // Closed locally meanwhile: the read reports it; nothing is written to the closed
        // descriptor.
        inFlight_.clear();
        failSends();
        return;
    }
    if (!inFlight_.empty()) {
        writeSome();
        return;
    }
    bool more;
    {
        boost::mutex::scoped_lock lock(sendMutex_);
        more = !queued_.empty();
        if (!more)
            sending_ = false;
    }
    if (more)
        writeQueued();
    else
        handler_->onSendCompleted(this->shared_from_this());
}

template <class H, std::size_t N>
void TcpClient<H, N>::failSends()
{
    boost::mutex::scoped_lock lock(sendMutex_);
    sendsFailed_ = true;
    heldBytes_ = 0;
    std::deque<Bytes>().swap(queued_);
    work_.reset();
    ioThreads_->ending();
}

template <class H, std::size_t N>
void TcpClient<H, N>::disconnect()
{
    bool idle;
    {
        boost::mutex::scoped_lock lock(stateMutex_);
        if (state_ == Failed)
            return;
        idle = state_ == Idle;
        stopping_ = true;
        if (idle)
            state_ = Failed;
    }
    // The link ends once the I/O thread has run what follows.
    ioThreads_->ending();
    boost::weak_ptr<TcpClient> weakSelf = this->shared_from_this();
    if (idle) {
        // Posted before the work is released: the io_context stops once it has none.
        boost::asio::post(*io_, [weakSelf]() {
            if (boost::shared_ptr<TcpClient> self = weakSelf.lock())
                self->handler_->onConnectFailed(self, boost::asio::error::operation_aborted);
        });
        failSends();
        return;
    }
    boost::asio::post(*io_, [weakSelf]() {
        if (boost::shared_ptr<TcpClient> self = weakSelf.lock()) {
            self->resolver_.cancel();
            self->closeSocket();
        }
    });
}

template <class H, std::size_t N>
void TcpClient<H, N>::closeSocket()
{
    boost::system::error_code ignored;
    if (socket_.is_open()) {
        socket_.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }
    if (state() != Connecting)
        failSends();
}

template <class H, std::size_t N>
void TcpClient<H, N>::failLink(const boost::system::error_code& ec)
{
    int current = state();
    if (current == Resolving || current == Connecting) {
        resolver_.cancel();
        failConnect(ec);
    } else if (current == Connected && !receiveFailed_) {
        receiveFailed_ = true;
        handler_->onReceiveFailed(this->shared_from_this(), ec);
        closeSocket();
    } else {
        closeSocket();
    }
}

}}} // namespace kova::system::util
