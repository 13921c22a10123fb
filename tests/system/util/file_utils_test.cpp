#include <kova/system/util/file_utils.h>
#include <kova/system/util/path_utils.h>

#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "support/temporary_directory.h"

namespace util = kova::system::util;

namespace {

class FileUtils : public testing::Test
{
protected:
    std::string file(const std::string& name) const { return dir_.file(name); }

    kova_test::TemporaryDirectory dir_;
};

TEST_F(FileUtils, TextAndBinaryRoundTrips)
{
    const std::string path = file("t.txt");
    EXPECT_TRUE(util::writeTextFile(path, "a\r\nb\r\n"));
    EXPECT_EQ(util::readTextFile(path), "a\r\nb\r\n");
    EXPECT_EQ(util::readLines(path), std::vector<std::string>({"a", "b"}));
    EXPECT_EQ(util::fileSize(path), 6);

    EXPECT_TRUE(util::writeTextFile(path, "a\n\nb"));
    EXPECT_EQ(util::readLines(path), std::vector<std::string>({"a", "", "b"}));

    EXPECT_TRUE(util::writeTextFile(path, std::string("ab\0cd", 5)));
    EXPECT_EQ(util::readTextFile(path), "ab");
    EXPECT_EQ(util::fileSize(path), 5);

    const std::vector<std::uint8_t> bytes = {0, 1, 255, 0};
    EXPECT_TRUE(util::writeBinaryFile(path, bytes));
    EXPECT_EQ(util::readBinaryFile(path), bytes);
}

TEST_F(FileUtils, EmptyWritesLeaveEmptyFilesAndSucceed)
{
    const std::string text = file("empty.txt");
    const std::string binary = file("empty.bin");
    util::writeTextFile(text, "old");
    EXPECT_TRUE(util::writeTextFile(text, ""));
    EXPECT_TRUE(util::writeBinaryFile(binary, std::vector<std::uint8_t>()));
    for (const std::string& path : {text, binary}) {
        EXPECT_EQ(util::fileSize(path), 0);
        EXPECT_EQ(util::readTextFile(path), "");
        EXPECT_TRUE(util::readLines(path).empty());
        EXPECT_TRUE(util::readBinaryFile(path).empty());
    }
}

TEST_F(FileUtils, UnreadableAndUnwritablePaths)
{
    const std::string missing = file("missing/x.txt");
    EXPECT_FALSE(util::writeTextFile(missing, "x"));
    EXPECT_FALSE(util::writeBinaryFile(missing, "x", 1));
    for (const std::string& path : {missing, dir_.path()}) {
        EXPECT_EQ(util::fileSize(path), -1) << path;
        EXPECT_EQ(util::readTextFile(path), "") << path;
        EXPECT_TRUE(util::readBinaryFile(path).empty()) << path;
    }
}

TEST_F(FileUtils, CopyOntoItselfIsRefusedHoweverSpelt)
{
    const std::string path = file("same.txt");
    ASSERT_TRUE(util::writeTextFile(path, "keep me"));
    ASSERT_EQ(::link(path.c_str(), file("hard.txt").c_str()), 0);
    for (const std::string& other :
         {path, dir_.path() + "//same.txt/", dir_.path() + "/./same.txt", file("hard.txt"),
          util::joinPath(dir_.path(), "same.txt")}) {
        EXPECT_FALSE(util::copyFile(path, other)) << other;
        EXPECT_EQ(util::readTextFile(path), "keep me") << other;
    }
    EXPECT_TRUE(util::moveFile(path, dir_.path() + "//same.txt/"));
    EXPECT_EQ(util::readTextFile(path), "keep me");
}

TEST_F(FileUtils, CopyReplacesButMoveNever)
{
    const std::string a = file("a.txt");
    const std::string b = file("b.txt");
    const std::string c = file("c.txt");
    util::writeTextFile(a, "A");
    util::writeTextFile(b, "B");
    EXPECT_TRUE(util::copyFile(a, b));
    EXPECT_EQ(util::readTextFile(b), "A");

    util::writeTextFile(b, "B");
    EXPECT_FALSE(util::moveFile(a, b));
    EXPECT_EQ(util::readTextFile(a), "A");
    EXPECT_EQ(util::readTextFile(b), "B");

    EXPECT_TRUE(util::moveFile(util::joinPath(dir_.path(), "a.txt"), c));
    EXPECT_FALSE(util::isFile(a));
    EXPECT_EQ(util::readTextFile(c), "A");
    EXPECT_FALSE(util::copyFile(a, b));
}

TEST_F(FileUtils, DeleteFilesNotDirectories)
{
    const std::string path = file("d.txt");
    util::writeTextFile(path, "x");
    EXPECT_TRUE(util::deleteFile(path));
    EXPECT_FALSE(util::isFile(path));
    EXPECT_FALSE(util::deleteFile(path));
    EXPECT_FALSE(util::deleteFile(dir_.path()));
    EXPECT_TRUE(util::isDirectory(dir_.path()));
}

TEST_F(FileUtils, DirectoriesAndListing)
{
    const std::string nested = util::joinPath(dir_.path(), "x/y/z");
    EXPECT_FALSE(util::createDirectories(nested, false));
    EXPECT_FALSE(util::isDirectory(nested));
    EXPECT_TRUE(util::createDirectories(nested, true));
    EXPECT_TRUE(util::isDirectory(nested));
    EXPECT_FALSE(util::isFile(nested));
    EXPECT_TRUE(util::createDirectories(nested, false));
    util::writeTextFile(file("x/f.txt"), "f");
    EXPECT_TRUE(util::isFile(file("x/f.txt")));

    std::vector<std::string> names = {"stale"};
    EXPECT_TRUE(util::listDirectory(file("x"), names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>({"f.txt", "y"}));
    EXPECT_FALSE(util::listDirectory(file("none"), names));
    EXPECT_TRUE(names.empty());
}

TEST_F(FileUtils, WideOpenAndTemporaryDirectory)
{
    const std::string path = dir_.path() + "/w\xC3\xA4.txt";
    const std::wstring widePath = std::wstring(dir_.path().begin(), dir_.path().end()) + L"/w\u00e4.txt";
    std::FILE* out = util::openFile(widePath, L"wb");
    ASSERT_NE(out, nullptr);
    std::fputs("wide", out);
    std::fclose(out);
    EXPECT_EQ(util::readTextFile(path), "wide");
    EXPECT_EQ(util::openFile(L"/nonexistent-folder/x", L"rb"), nullptr);
    EXPECT_TRUE(util::isDirectory(util::tempDirectory()));
}

} // namespace
