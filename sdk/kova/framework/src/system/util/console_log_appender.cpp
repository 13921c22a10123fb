#include <kova/system/util/console_log_appender.h>

#include <unistd.h>

#include <boost/thread/lock_guard.hpp>

#include <kova/system/util/log_level.h>

namespace kova { namespace system { namespace util {

namespace {

// Console text attributes of the levels (bit 0 blue, 1 green, 2 red, 3 bright); any
// other level takes the first.
const int levelAttributes[] = {0x8, 0x2, 0x6, 0xc, 0xc};
const char* const resetSequence = "\x1b[0m";

int levelAttribute(int level)
{
    const unsigned index = static_cast<unsigned>(level);
    const unsigned count = sizeof(levelAttributes) / sizeof(levelAttributes[0]);
    return levelAttributes[index < count ? index : 0];
}

// The ANSI escape sequence of a console text attribute.
std::string colourSequence(int attribute)
{
    const int colour = ((attribute & 0x4) ? 1 : 0) | ((attribute & 0x2) ? 2 : 0) |
                       ((attribute & 0x1) ? 4 : 0);
    const int code = ((attribute & 0x8) ? 90 : 30) + colour;
    return "\x1b[" + std::to_string(code) + "m";
}

bool isTerminal(std::FILE* stream)
{
    return stream != nullptr && ::isatty(::fileno(stream)) == 1;
}

} // namespace

ConsoleLogAppender::ConsoleLogAppender(int minLevel)
    : ConsoleLogAppender(minLevel, stdout, stderr)
{
}

ConsoleLogAppender::ConsoleLogAppender(int minLevel, std::FILE* out, std::FILE* err)
    : LogAppender(minLevel), out_(out), err_(err)
{
}

void ConsoleLogAppender::write(const std::string& channel, int level, const std::string& message)
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    std::FILE* stream = level < log_level::warn ? out_ : err_;
    if (isTerminal(stream)) {
        std::fprintf(stream, "%s[%s] [%s] %s%s\n", colourSequence(levelAttribute(level)).c_str(),
                     channel.c_str(), logLevelTag(level), message.c_str(), resetSequence);
    } else {
        std::fprintf(stream, "[%s] [%s] %s\n", channel.c_str(), logLevelTag(level),
                     message.c_str());
    }
}

}}} // namespace kova::system::util
