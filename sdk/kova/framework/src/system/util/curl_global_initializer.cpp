#include <kova/system/util/curl_global_initializer.h>

#include <atomic>

#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>
#include <curl/curl.h>

#include <kova/system/detail/library_globals.h>

namespace kova { namespace system { namespace util {

namespace {

std::atomic<CurlGlobalInitializer*> instance{nullptr};
boost::mutex& instanceMutex = system::detail::curlGlobalInitMutex;

} // namespace

CurlGlobalInitializer::CurlGlobalInitializer()
{
    curl_global_init(CURL_GLOBAL_ALL);
}

CurlGlobalInitializer::~CurlGlobalInitializer()
{
    curl_global_cleanup();
}

void ensureCurlGlobalInit()
{
    if (instance.load(std::memory_order_acquire) != nullptr)
        return;
    boost::lock_guard<boost::mutex> lock(instanceMutex);
    if (instance.load(std::memory_order_relaxed) == nullptr)
        instance.store(new CurlGlobalInitializer, std::memory_order_release);
}

void releaseCurlGlobalInit()
{
    boost::lock_guard<boost::mutex> lock(instanceMutex);
    delete instance.exchange(nullptr, std::memory_order_acq_rel);
}

}}} // namespace kova::system::util
