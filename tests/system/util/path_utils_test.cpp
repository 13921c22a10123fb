#include <kova/system/util/path_utils.h>

#include <gtest/gtest.h>

namespace util = kova::system::util;

namespace {

struct PathCase
{
    std::string (*function)(const std::string&);
    const char* name;
    std::string path;
    std::string expected;
};

TEST(PathUtils, HelpersOnTextPaths)
{
    const PathCase cases[] = {
        {util::normalizeSeparators, "normalizeSeparators", "a//b/c/", "a\\b\\c"},
        {util::normalizeSeparators, "normalizeSeparators", "/a", "\\a"},
        {util::normalizeSeparators, "normalizeSeparators", "\\\\/a\\/b", "\\a\\b"},
        {util::normalizeSeparators, "normalizeSeparators", "", ""},
        {util::normalizeSeparators, "normalizeSeparators", "//", "\\"},
        {util::normalizePath, "normalizePath", "a/b/../c/./d", "a\\c\\d"},
        {util::normalizePath, "normalizePath", "../../a", "..\\..\\a"},
        {util::normalizePath, "normalizePath", "a/../../b", "..\\b"},
        {util::normalizePath, "normalizePath", "./a/.", "a"},
        {util::normalizePath, "normalizePath", "/a/b/..", "\\a"},
        {util::normalizePath, "normalizePath", "/..", "\\"},
        {util::normalizePath, "normalizePath", "/../a", "\\a"},
        {util::normalizePath, "normalizePath", "/a/../../b", "\\b"},
        {util::normalizePath, "normalizePath", "c:/../x", "c:\\x"},
        {util::normalizePath, "normalizePath", "", ""},
        {util::dirName, "dirName", "a\\b\\c", "a\\b"},
        {util::dirName, "dirName", "file", ""},
        {util::dirName, "dirName", "\\file", ""},
        {util::baseName, "baseName", "a\\b\\c", "c"},
        {util::baseName, "baseName", "file", "file"},
        {util::baseName, "baseName", "a\\", ""},
        {util::fileExtension, "fileExtension", "c:\\dir.x\\file", ""},
        {util::fileExtension, "fileExtension", "file.tar.gz", "gz"},
        {util::fileExtension, "fileExtension", "dir\\file.txt", "txt"},
        {util::fileExtension, "fileExtension", "file", ""},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(c.function(c.path), c.expected) << c.name << "(" << c.path << ")";
}

TEST(PathUtils, SplitAndJoin)
{
    EXPECT_EQ(util::splitPath("/a//b/"), std::vector<std::string>({"", "a", "b"}));
    EXPECT_EQ(util::splitPath("a"), std::vector<std::string>({"a"}));
    EXPECT_TRUE(util::splitPath("").empty());
    EXPECT_EQ(util::joinPath("a/", "/b\\c"), "a\\b\\c");
    EXPECT_EQ(util::joinPathParts({"", "a", "b"}), "\\a\\b");
    EXPECT_EQ(util::joinPathParts({}), "");
}

} // namespace
