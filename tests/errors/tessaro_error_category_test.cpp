#include <kova/robot_platforms/tessaro/tessaro_error_category.h>

#include <gtest/gtest.h>

namespace {

namespace tessaro = kova::robot_platforms::tessaro;

TEST(TessaroErrorCategoryTest, NameAndMessages)
{
    EXPECT_STREQ("tessaro", tessaro::tessaro_category().name());

    struct Case { int value; const char* text; };
    const Case cases[] = {
        {0, "Unknown"}, {1, "Request timeout"}, {2, "Already connected"},
        {3, "Connection Lost"}, {4, "Unauthorized Request"}, {5, "Request Timeout"},
        {6, "Path Find Fail"}, {7, "Unsupported Command"}, {8, "Unknown"}, {12, "Unknown"},
        {400, "Unknown"}, {-1, "Unknown"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, tessaro::tessaro_category().message(c.value)) << c.value;
}

TEST(TessaroErrorCategoryTest, CodesCompareByCategoryIdentity)
{
    const boost::system::error_code lost = tessaro::connection_lost;
    EXPECT_EQ(3, lost.value());
    EXPECT_EQ(&tessaro::tessaro_category(), &lost.category());
    EXPECT_EQ("Connection Lost", lost.message());
    EXPECT_NE(lost, boost::system::error_code(3, boost::system::generic_category()));
    EXPECT_EQ(lost, boost::system::error_code(3, tessaro::tessaro_category()));
}

} // namespace
