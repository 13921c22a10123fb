#pragma once

namespace kova { namespace system { namespace util {

// Runs libcurl's global initialisation on construction (all features) and its clean-up on
// destruction.
class CurlGlobalInitializer
{
public:
    CurlGlobalInitializer();
    ~CurlGlobalInitializer();

    CurlGlobalInitializer(const CurlGlobalInitializer&) = delete;
    CurlGlobalInitializer& operator=(const CurlGlobalInitializer&) = delete;
};

// Initialises libcurl once per process, before its first use; later calls do nothing.
// Safe from any thread.
void ensureCurlGlobalInit();
// Cleans libcurl up again when it was initialised through ensureCurlGlobalInit.
void releaseCurlGlobalInit();

}}} // namespace kova::system::util
