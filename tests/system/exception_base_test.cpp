#include <kova/system/detail/exception_base.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using kova::system::detail::ExceptionBase;

class ConnectionTimeOutException : public ExceptionBase
{
public:
    using ExceptionBase::ExceptionBase;
    std::string typeName() const override { return "ConnectionTimeOutException"; }
};

TEST(ExceptionBaseTest, DescriptionCombinesLocationClassAndMessage)
{
    ConnectionTimeOutException e("connection timeout");
    e.setLocation("src/x.cpp", "void f()", 81);
    EXPECT_STREQ("src/x.cpp(81): ConnectionTimeOutException: connection timeout", e.what());
}

TEST(ExceptionBaseTest, DescriptionVariants)
{
    struct Case { int line; std::string message; const char* expected; };
    const Case cases[] = {
        {-1, "boom", ": ExceptionBase: boom"},   // no setLocation: default texts never appear
        {0, "boom", ": ExceptionBase: boom"},    // line 0: no file part
        {7, "", "f.cpp(7): ExceptionBase"},      // empty message: no trailing ": "
    };
    for (const Case& c : cases) {
        ExceptionBase e(c.message);
        if (c.line != -1)
            e.setLocation("f.cpp", "g", c.line);
        EXPECT_STREQ(c.expected, e.what()) << "line " << c.line;
    }
}

TEST(ExceptionBaseTest, DescriptionIsBuiltOnceAndCopied)
{
    ExceptionBase e("m");
    e.setLocation("a.cpp", "f", 1);
    const std::string first = e.what();
    e.setLocation("b.cpp", "g", 2);
    EXPECT_EQ(first, e.what());

    ExceptionBase copy(e);
    EXPECT_EQ(first, copy.what());
    EXPECT_STREQ("b.cpp", copy.file());
    EXPECT_EQ(2, copy.line());
}

TEST(ExceptionBaseTest, ThrowMacroKeepsDerivedTypeAndSite)
{
    try {
        KOVA_THROW(ConnectionTimeOutException, "late");
        FAIL();
    } catch (const ConnectionTimeOutException& e) {
        EXPECT_GT(e.line(), 0);
        EXPECT_EQ("late", e.message());
        EXPECT_NE(std::string::npos, std::string(e.what()).find("ConnectionTimeOutException: late"));
    }
}

} // namespace
