#include <kova/robot_platforms/detail/firmware_image_file.h>

#include <kova/robot_platforms/tessaro_exceptions.h>
#include <kova/system/util/file_utils.h>

#include "support/temporary_directory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kova::robot_platforms::InvalidArgumentsException;
using kova::robot_platforms::detail::readFirmwareImage;

TEST(FirmwareImageFileTest, ReadsEveryByteOfAFileAndNothingOfAnEmptyOne)
{
    const kova_test::TemporaryDirectory folder;
    std::vector<std::uint8_t> bytes(200000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(kova::system::util::writeBinaryFile(folder.file("image.bin"), bytes));
    ASSERT_TRUE(kova::system::util::writeBinaryFile(folder.file("empty.bin"), {}));

    EXPECT_EQ(bytes, readFirmwareImage(folder.file("image.bin")));
    EXPECT_EQ(bytes, readFirmwareImage(folder.path() + "\\image.bin")) << "backslashes as separators";
    EXPECT_TRUE(readFirmwareImage(folder.file("empty.bin")).empty());
}

TEST(FirmwareImageFileTest, AFileThatCannotBeReadIsAnInvalidArgumentNamingIt)
{
    const kova_test::TemporaryDirectory folder;
    for (const std::string& path : {folder.file("missing.bin"), folder.path()}) {
        try {
            readFirmwareImage(path);
            ADD_FAILURE() << path;
        } catch (const InvalidArgumentsException& e) {
            EXPECT_NE(std::string::npos, e.message().find(path)) << e.what();
        }
    }
}

} // namespace
