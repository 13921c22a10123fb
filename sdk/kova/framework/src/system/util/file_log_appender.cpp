#include <kova/system/util/file_log_appender.h>

#include <boost/thread/lock_guard.hpp>

#include <kova/system/util/log.h>
#include <kova/system/util/log_level.h>
#include <kova/system/util/string_utils.h>

namespace kova { namespace system { namespace util {

namespace {

std::string utf8Path(const std::wstring& path)
{
    std::string narrow;
    wideToUtf8(path, narrow);
    return narrow;
}

} // namespace

FileLogAppender::FileLogAppender(const std::string& path, int minLevel)
    : LogAppender(minLevel), path_(path), file_(nullptr)
{
    open(false);
}

FileLogAppender::FileLogAppender(const std::wstring& path, int minLevel, bool writeByteOrderMark)
    : LogAppender(minLevel),
      path_(utf8Path(path)),
      file_(nullptr)
{
    open(writeByteOrderMark);
}

FileLogAppender::~FileLogAppender()
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

void FileLogAppender::open(bool writeByteOrderMark)
{
    std::FILE* file = std::fopen(path_.string().c_str(), "w+");
    if (file == nullptr) {
        util::warn("kova.system.util.log", "Failed to open log file %s for append",
                   path_.string().c_str());
        return;
    }
    std::fseek(file, 0, SEEK_END);
    if (writeByteOrderMark) {
        static const unsigned char byteOrderMark[] = {0xEF, 0xBB, 0xBF};
        std::fwrite(byteOrderMark, sizeof(byteOrderMark), 1, file);
    }
    boost::lock_guard<boost::mutex> lock(mutex_);
    file_ = file;
}

bool FileLogAppender::isOpen() const
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    return file_ != nullptr;
}

void FileLogAppender::write(const std::string& channel, int level, const std::string& message)
{
    boost::lock_guard<boost::mutex> lock(mutex_);
    if (file_ == nullptr)
        return;
    std::fprintf(file_, "[%s] [%s] %s\n", channel.c_str(), logLevelTag(level), message.c_str());
    std::fflush(file_);
}

}}} // namespace kova::system::util
