#include <kova/system/util/curl_global_initializer.h>

#include <thread>
#include <vector>

#include <curl/curl.h>
#include <gtest/gtest.h>

namespace util = kova::system::util;

namespace {

TEST(CurlGlobalInit, FirstCallsFromManyThreadsInitialiseOnce)
{
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([] { util::ensureCurlGlobalInit(); });
    for (std::thread& thread : threads)
        thread.join();
    CURL* handle = curl_easy_init();
    EXPECT_NE(handle, nullptr);
    curl_easy_cleanup(handle);
    util::releaseCurlGlobalInit();
    util::releaseCurlGlobalInit();
    util::ensureCurlGlobalInit();
    util::releaseCurlGlobalInit();
}

} // namespace
