#include <kova/system/util/log_level.h>

namespace kova { namespace system { namespace util {

const char* logLevelTag(int level)
{
    static const char* const tags[] = {"DBUG", "INFO", "WARN", "ERRO", "FATL"};
    const unsigned index = static_cast<unsigned>(level);
    return index < sizeof(tags) / sizeof(tags[0]) ? tags[index] : tags[0];
}

}}} // namespace kova::system::util
