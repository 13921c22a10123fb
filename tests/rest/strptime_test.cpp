#include <kova/robot_platforms/detail/rest/strptime.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

namespace {

namespace rest = kova::robot_platforms::detail::rest;

const int U = -77;  // a field the parse must leave as it was

struct Fields
{
    int year, mon, mday, hour, min, sec, wday, yday;
};

std::tm untouched()
{
    std::tm tm = std::tm();
    tm.tm_year = tm.tm_mon = tm.tm_mday = tm.tm_hour = tm.tm_min = tm.tm_sec = tm.tm_wday = tm.tm_yday = U;
    return tm;
}

Fields fieldsOf(const std::tm& tm)
{
    return Fields{tm.tm_year, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday, tm.tm_yday};
}

std::string describe(const Fields& f)
{
    char text[160];
    std::snprintf(text, sizeof(text), "year %d mon %d mday %d hour %d min %d sec %d wday %d yday %d", f.year,
                  f.mon, f.mday, f.hour, f.min, f.sec, f.wday, f.yday);
    return text;
}

struct Case
{
    const char* format;
    const char* text;
    const char* rest;   // what is left of the text after the parse; null: the parse fails
    Fields fields;      // tm_year, tm_mon, tm_mday, tm_hour, tm_min, tm_sec, tm_wday, tm_yday
};

const Case cases[] = {
    // Weekday and month names, either case, full or abbreviated.
    {"%a %b %d", "thursday JAN 05", "", {U, 0, 5, U, U, U, 4, U}},
    {"%a %b %d", "Thu Jan 5", "", {U, 0, 5, U, U, U, 4, U}},
    {"%A%B", "SUNDAYdecember", "", {U, 11, U, U, U, U, 0, U}},
    {"%b", "Mayday", "day", {U, 4, U, U, U, U, U, U}},
    {"%h", "Sept", "t", {U, 8, U, U, U, U, U, U}},
    {"%b", "Ju", nullptr, {U, U, U, U, U, U, U, U}},
    {"%a", "Thx", nullptr, {U, U, U, U, U, U, U, U}},
    // Number bounds and digit taking.
    {"%H:%M", "24:00", nullptr, {U, U, U, U, U, U, U, U}},
    {"%H:%M", "9:60", "0", {U, U, U, 9, 6, U, U, U}},
    {"%H:%M", "23:59", "", {U, U, U, 23, 59, U, U, U}},
    {"%Y", "12345", "5", {1234 - 1900, U, U, U, U, U, U, U}},
    {"%Y", "0", "", {-1900, U, U, U, U, U, U, U}},
    {"%d", "0", nullptr, {U, U, U, U, U, U, U, U}},
    {"%d", "40", "0", {U, U, 4, U, U, U, U, U}},
    {"%e", "31", "", {U, U, 31, U, U, U, U, U}},
    {"%d", " 7", nullptr, {U, U, U, U, U, U, U, U}},
    {"%d", "+7", nullptr, {U, U, U, U, U, U, U, U}},
    {"%m", "0", nullptr, {U, U, U, U, U, U, U, U}},
    {"%m", "12", "", {U, 11, U, U, U, U, U, U}},
    {"%S", "61", "", {U, U, U, U, U, 61, U, U}},
    {"%j", "366", "", {U, U, U, U, U, U, U, 365}},
    {"%j", "367", nullptr, {U, U, U, U, U, U, U, U}},
    {"%I", "12", "", {U, U, U, 0, U, U, U, U}},
    {"%l", "11", "", {U, U, U, 11, U, U, U, U}},
    {"%I", "13", nullptr, {U, U, U, U, U, U, U, U}},
    {"%k", "7", "", {U, U, U, 7, U, U, U, U}},
    {"%w", "6", "", {U, U, U, U, U, U, 6, U}},
    {"%w", "7", nullptr, {U, U, U, U, U, U, U, U}},
    {"%U.%W", "53.0", "", {U, U, U, U, U, U, U, U}},
    {"%U", "54", nullptr, {U, U, U, U, U, U, U, U}},
    // Years of two digits and centuries.
    {"%y", "68", "", {168, U, U, U, U, U, U, U}},
    {"%y", "69", "", {69, U, U, U, U, U, U, U}},
    {"%C", "19", "", {0, U, U, U, U, U, U, U}},
    {"%C%y", "2005", "", {105, U, U, U, U, U, U, U}},
    {"%y%C", "0519", "", {5, U, U, U, U, U, U, U}},
    {"%y %y", "05 10", "", {110, U, U, U, U, U, U, U}},
    {"%C %Y", "19 2018", "", {118, U, U, U, U, U, U, U}},
    // Expansions, with the year state shared across them.
    {"%D", "03/07/18", "", {118, 2, 7, U, U, U, U, U}},
    {"%C %x", "19 03/07/18", "", {18, 2, 7, U, U, U, U, U}},
    {"%c", "03/07/18 \t09:05:00", "", {118, 2, 7, 9, 5, 0, U, U}},
    {"%R", "9:5", "", {U, U, U, 9, 5, U, U, U}},
    {"%T", "09:05:61", "", {U, U, U, 9, 5, 61, U, U}},
    {"%X", "09:05", nullptr, {U, U, U, 9, 5, U, U, U}},
    // White space, literals, modifiers and unknown directives.
    {" %d", "   7", "", {U, U, 7, U, U, U, U, U}},
    {"%H %M", "9:05", nullptr, {U, U, U, 9, U, U, U, U}},
    {"%H%n%M%t", "09\n\v05", "", {U, U, U, 9, 5, U, U, U}},
    {"%EY-%Om", "2018-03", "", {118, 2, U, U, U, U, U, U}},
    {"100%%", "100%", "", {U, U, U, U, U, U, U, U}},
    {"%H:", "9", nullptr, {U, U, U, 9, U, U, U, U}},
    {"%Q", "1", nullptr, {U, U, U, U, U, U, U, U}},
    {"%", "1", nullptr, {U, U, U, U, U, U, U, U}},
    {"%E", "1", nullptr, {U, U, U, U, U, U, U, U}},
    {"", "text", "text", {U, U, U, U, U, U, U, U}},
    {"T", "t", nullptr, {U, U, U, U, U, U, U, U}},
    // The scheduled tasks' start date.
    {"%Y-%m-%dT%H:%M:%SZ", "2018-03-07T09:05:00Z", "", {118, 2, 7, 9, 5, 0, U, U}},
    {"%Y-%m-%dT%H:%M:%SZ", "2018-3-7T9:5:59Z", "", {118, 2, 7, 9, 5, 59, U, U}},
    {"%Y-%m-%dT%H:%M:%SZ", "2018-03-07T09:05:00Z+tail", "+tail", {118, 2, 7, 9, 5, 0, U, U}},
    {"%Y-%m-%dT%H:%M:%SZ", "2018-03-07T09:05:00.000Z", nullptr, {118, 2, 7, 9, 5, 0, U, U}},
    {"%Y-%m-%dT%H:%M:%SZ", "2018-03-07T09:05:00+01:00", nullptr, {118, 2, 7, 9, 5, 0, U, U}},
    {"%Y-%m-%dT%H:%M:%SZ", "2018-03-07t09:05:00Z", nullptr, {118, 2, 7, U, U, U, U, U}},
    {"%Y-%m-%dT%H:%M:%SZ", "2018-00-07T09:05:00Z", nullptr, {118, U, U, U, U, U, U, U}},
};

TEST(Strptime, ParsesByTheDirectiveTable)
{
    for (const Case& c : cases) {
        std::tm tm = untouched();
        const char* end = rest::strptime(c.text, c.format, &tm);
        const std::string label = std::string("format \"") + c.format + "\", text \"" + c.text + "\"";
        if (c.rest == nullptr) {
            EXPECT_EQ(nullptr, end) << label;
        } else {
            ASSERT_NE(nullptr, end) << label;
            EXPECT_EQ(std::strlen(c.text) - std::strlen(c.rest), static_cast<std::size_t>(end - c.text)) << label;
        }
        EXPECT_EQ(describe(c.fields), describe(fieldsOf(tm))) << label;
    }
}

} // namespace
