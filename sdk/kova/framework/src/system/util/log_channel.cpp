#include <kova/system/util/log_channel.h>

namespace kova { namespace system { namespace util {

bool channelMatches(const std::string& channel, const std::string& pattern)
{
    if (channel.size() < pattern.size() || channel.compare(0, pattern.size(), pattern) != 0)
        return false;
    return channel.size() == pattern.size() || channel[pattern.size()] == '.';
}

bool channelMatchesAny(const std::string& channel, const std::vector<std::string>& patterns)
{
    for (const std::string& pattern : patterns) {
        if (channelMatches(channel, pattern))
            return true;
    }
    return false;
}

}}} // namespace kova::system::util
