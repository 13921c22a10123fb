#include <kova/robot_platforms/detail/rest/path_encoding.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using kova::robot_platforms::detail::rest::encodePath;

TEST(PathEncoding, KeepsUnreservedBytesAndSlashesAndEscapesTheRest)
{
    const struct
    {
        std::string text;
        std::string path;
    } cases[] = {
        {"", ""},
        {"sensors/3/flatten_depth_camera_scan", "sensors/3/flatten_depth_camera_scan"},
        {"AZaz09-._~/", "AZaz09-._~/"},
        {"-1", "-1"},
        {"a b", "a%20b"},
        {"x?y=1#z", "x%3Fy%3D1%23z"},
        {"%2e%2e", "%252e%252e"},
        {"a\\..\\b", "a%5C..%5Cb"},
        {std::string("n\0l", 3), "n%00l"},
        {"\xc3\xa9\xff", "%C3%A9%FF"},
        {"...", "..."},
        {".x/x./..y", ".x/x./..y"},
        {"a//b/", "a//b/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.path, encodePath(c.text)) << c.text;
}

TEST(PathEncoding, RefusesDotSegments)
{
    for (const char* text : {".", "..", "./a", "../a", "a/.", "a/..", "a/./b", "a/../b", "/..", "a//../b"})
        EXPECT_THROW(encodePath(text), std::invalid_argument) << text;
}

} // namespace
