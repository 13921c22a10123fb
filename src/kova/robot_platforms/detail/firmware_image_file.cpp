/*
 * Loads a whole firmware image into memory, chunk by chunk, and turns an open or read failure into
 * one exception that names the path.
 */
#include <kova/robot_platforms/detail/firmware_image_file.h>

#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/util/file_utils.h>
#include <kova/system/util/string_utils.h>

#include <cstdio>
#include <memory>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

// unique_ptr skips the deleter for a null file, so fclose never sees one.
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void throwUnreadable(const std::string& path)
{
    KOVA_THROW(InvalidArgumentsException, "cannot read the firmware image file \"" + path + "\"");
}

} // namespace

std::vector<std::uint8_t> readFirmwareImage(const std::string& path)
{
    std::wstring widePath;
    kova::system::util::utf8ToWide(path, widePath);
    const std::unique_ptr<std::FILE, FileCloser> file(kova::system::util::openFile(widePath, L"rb"));
    if (!file)
        throwUnreadable(path);
    std::vector<std::uint8_t> image;
    std::uint8_t chunk[64 * 1024];
    std::size_t count = 0;
    // 150000 bytes arrive as 65536, 65536 and 18928.
    while ((count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        image.insert(image.end(), chunk, chunk + count);
    // fread returns 0 at the end and on an error alike; without this test a truncated image would
    // pass as complete.
    if (std::ferror(file.get()))
        throwUnreadable(path);
    return image;
}

}}} // namespace kova::robot_platforms::detail
