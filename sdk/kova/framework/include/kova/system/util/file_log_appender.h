#pragma once

#include <cstdio>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/thread/mutex.hpp>

#include <kova/system/util/log_appender.h>

namespace kova { namespace system { namespace util {

// Writes "[channel] [TAG] message" lines to a file, flushed after every line.
// The file is opened (and truncated) on construction and stays open for the appender's
// life. When it cannot be opened, a warning is logged on "kova.system.util.log" and the
// appender drops every line.
class FileLogAppender : public LogAppender
{
public:
    FileLogAppender(const std::string& path, int minLevel);
    // `writeByteOrderMark` starts the file with the UTF-8 byte-order mark EF BB BF.
    FileLogAppender(const std::wstring& path, int minLevel, bool writeByteOrderMark);
    ~FileLogAppender() override;

    bool isOpen() const;

    void write(const std::string& channel, int level, const std::string& message) override;

private:
    void open(bool writeByteOrderMark);

    boost::filesystem::path path_;
    std::FILE* file_;
    mutable boost::mutex mutex_;
};

}}} // namespace kova::system::util
