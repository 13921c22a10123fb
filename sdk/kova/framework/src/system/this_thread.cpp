#include <kova/system/this_thread.h>

#include <pthread.h>

#include <kova/system/detail/library_globals.h>
#include <kova/system/util/logger.h>

namespace kova { namespace system { namespace this_thread {

namespace {

const std::size_t nameLimit = 16;
// pthread_setname_np takes at most 15 bytes and the terminating zero.
const std::size_t systemNameLimit = 15;

util::Logger& logger = system::detail::thisThreadLogger;

} // namespace

void setName(const std::string& name)
{
    std::string trimmed = name;
    if (trimmed.size() > nameLimit) {
        logger.warn("Setting thread name to %s, but exceed the length limit (16 bytes), trimming",
                    name.c_str());
        trimmed.resize(nameLimit);
    }
    const std::string systemName = trimmed.substr(0, systemNameLimit);
    ::pthread_setname_np(::pthread_self(), systemName.c_str());
}

}}} // namespace kova::system::this_thread
