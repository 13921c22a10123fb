#include <kova/system/util/file_utils.h>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

#include <boost/filesystem/operations.hpp>

#include <kova/system/util/path_utils.h>
#include <kova/system/util/string_utils.h>

namespace kova { namespace system { namespace util {

namespace fs = boost::filesystem;

namespace {

// The path as this platform spells it: backslashes become slashes.
std::string nativePath(const std::string& path)
{
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

FileHandle openNative(const std::string& path, const char* mode)
{
    return FileHandle(std::fopen(nativePath(path).c_str(), mode));
}

// The size of an open regular file; -1 for anything else.
long regularFileSize(std::FILE* file)
{
    struct stat status;
    if (::fstat(::fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    if (std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return -1;
    return size;
}

// Writes the block (if any) and closes the file; true when both succeeded.
bool writeAndClose(FileHandle file, const void* data, std::size_t length)
{
    const bool written = length == 0 || std::fwrite(data, length, 1, file.get()) == 1;
    return std::fclose(file.release()) == 0 && written;
}

bool sameFile(const std::string& source, const std::string& destination)
{
    boost::system::error_code error;
    return fs::equivalent(nativePath(source), nativePath(destination), error) && !error;
}

// Copies the contents of a regular file to a destination that must not exist yet.
bool copyToNewFile(const std::string& source, const std::string& destination)
{
    boost::system::error_code error;
    fs::copy_file(source, destination, fs::copy_options::none, error);
    return !error;
}

} // namespace

bool isFile(const std::string& path)
{
    const fs::file_status status = fs::status(nativePath(path));
    return fs::exists(status) && !fs::is_directory(status);
}

bool isDirectory(const std::string& path)
{
    return fs::is_directory(fs::status(nativePath(path)));
}

bool createDirectories(const std::string& path, bool recursive)
{
    const std::string normalized = normalizeSeparators(path);
    const std::string parent = dirName(normalized);
    if (!parent.empty() && !isDirectory(parent)) {
        if (!recursive || !createDirectories(parent, true))
            return false;
    }
    if (isDirectory(normalized))
        return true;
    return fs::create_directory(nativePath(normalized));
}

bool listDirectory(const std::string& path, std::vector<std::string>& names)
{
    names.clear();
    try {
        for (fs::directory_iterator it(nativePath(path)), end; it != end; ++it)
            names.push_back(it->path().filename().string());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool copyFile(const std::string& source, const std::string& destination)
{
    if (normalizePath(source) == normalizePath(destination) || sameFile(source, destination))
        return false;
    boost::system::error_code error;
    fs::copy_file(nativePath(source), nativePath(destination), fs::copy_options::overwrite_existing,
                  error);
    return !error;
}

bool moveFile(const std::string& source, const std::string& destination)
{
    if (normalizePath(source) == normalizePath(destination))
        return true;
    const std::string from = nativePath(source);
    const std::string to = nativePath(destination);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EXDEV && !isDirectory(from))
        return copyToNewFile(from, to) && ::unlink(from.c_str()) == 0;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The file system cannot refuse to replace: test first.
    struct stat status;
    return ::lstat(to.c_str(), &status) != 0 && errno == ENOENT &&
           ::rename(from.c_str(), to.c_str()) == 0;
}

bool deleteFile(const std::string& path)
{
    return ::unlink(nativePath(path).c_str()) == 0;
}

std::FILE* openFile(const std::wstring& path, const std::wstring& mode)
{
    std::string narrowPath;
    std::string narrowMode;
    wideToUtf8(path, narrowPath);
    wideToUtf8(mode, narrowMode);
    return std::fopen(nativePath(narrowPath).c_str(), narrowMode.c_str());
}

std::string tempDirectory()
{
    return fs::temp_directory_path().string();
}

int fileSize(const std::string& path)
{
    FileHandle file = openNative(path, "rb");
    if (!file)
        return -1;
    const long size = regularFileSize(file.get());
    return size > INT_MAX ? -1 : static_cast<int>(size);
}

std::string readTextFile(const std::string& path)
{
    FileHandle file = openNative(path, "rb");
    if (!file)
        return std::string();
    const long size = regularFileSize(file.get());
    if (size <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(size), '\0');
    if (std::fread(&text[0], text.size(), 1, file.get()) != 1)
        return std::string();
    return std::string(text.c_str());
}

std::vector<std::string> readLines(const std::string& path)
{
    const std::string text = readTextFile(path);
    if (text.empty())
        return std::vector<std::string>();
    return split(remove(text, '\r'), '\n', 0, false);
}

bool writeTextFile(const std::string& path, const std::string& text)
{
    FileHandle file = openNative(path, "wb");
    return file && writeAndClose(std::move(file), text.data(), text.size());
}

std::vector<std::uint8_t> readBinaryFile(const std::string& path)
{
    FileHandle file = openNative(path, "rb");
    if (!file)
        return std::vector<std::uint8_t>();
    const long size = regularFileSize(file.get());
    if (size <= 0)
        return std::vector<std::uint8_t>();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), bytes.size(), 1, file.get()) != 1)
        bytes.clear();
    return bytes;
}

bool writeBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return writeBinaryFile(path, bytes.data(), bytes.size());
}

bool writeBinaryFile(const std::string& path, const void* data, std::size_t length)
{
    if (data == nullptr && length > 0)
        return false;
    FileHandle file = openNative(path, "wb");
    return file && writeAndClose(std::move(file), data, length);
}

}}} // namespace kova::system::util
