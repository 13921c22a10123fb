/*
 * Matches text against a format by walking both strings with plain pointers; a null position means
 * failure and ends the walk. parse reads the format and hands each conversion to convert, which
 * calls parse again for composite ones such as %c. One YearState is passed by reference through
 * that recursion, so a century and a two-digit year can meet in either order. Fields are stored as
 * soon as their conversion matches, so a later mismatch returns null with the tm partly written.
 */
#include <kova/robot_platforms/detail/rest/strptime.h>

#include <cstddef>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

namespace {

// An entry's position is the value stored, Sunday 0 in tm_wday and January 0 in tm_mon, so names
// and abbreviations must keep the same order.
const char* const weekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
const char* const weekdayAbbreviations[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
const char* const monthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// What the year directives remember across one parse, nested expansions included.
struct YearState
{
    bool haveCentury = false;
    bool haveShortYear = false;
    int century = 0;
    int shortYear = 0;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

const char* skipSpace(const char* text)
{
    while (isSpace(*text))
        ++text;
    return text;
}

// Expects a non-negative value: 7 gives 1 and 366 gives 3.
int digitCount(int value)
{
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// A number within [low, high]; null when there is none or it is out of bounds.
const char* readNumber(const char* text, int low, int high, int& value)
{
    if (!isDigit(*text))
        return nullptr;
    const int maxDigits = digitCount(high);
    int result = 0;
    int digits = 0;
    // Stops once another digit must overshoot. With high 31, "45" reads 4 and leaves "5", since 40
    // is already above 31; with high 12, "19" reads both digits and fails the bounds below. The
    // digit limit matters for leading zeros, which never raise the value: "007" with high 12 reads
    // only "00".
    while (result * 10 <= high && digits < maxDigits && isDigit(*text)) {
        result = result * 10 + (*text - '0');
        ++digits;
        ++text;
    }
    if (result < low || result > high)
        return nullptr;
    // Written only on success, so a number that fails leaves the caller's field as it was.
    value = result;
    return text;
}

// Whether `text` starts with `name`, ignoring case; never reads past the text's end.
const char* matchName(const char* text, const char* name)
{
    for (; *name; ++name, ++text) {
        if (*text == '\0' || lower(*text) != lower(*name))
            return nullptr;
    }
    return text;
}

const char* readName(const char* text, const char* const* names, const char* const* abbreviations,
                     std::size_t count, int& index)
{
    // The full name must come first: taking "Mar" from "March" would leave "ch" for the rest of
    // the format to trip over.
    for (std::size_t i = 0; i < count; ++i) {
        const char* end = matchName(text, names[i]);
        if (!end)
            end = matchName(text, abbreviations[i]);
        if (end) {
            index = static_cast<int>(i);
            return end;
        }
    }
    return nullptr;
}

// tm_year counts from 1900, so 2024 is stored as 124.
void setYear(std::tm* tm, int year) { tm->tm_year = year - 1900; }

void storeCentury(std::tm* tm, YearState& state, int century)
{
    state.haveCentury = true;
    state.century = century;
    // Keeps a two-digit year met earlier: 99 followed by century 20 gives 2099. With none yet,
    // century 19 gives 1900.
    setYear(tm, century * 100 + (state.haveShortYear ? state.shortYear : 0));
}

void storeShortYear(std::tm* tm, YearState& state, int shortYear)
{
    if (state.haveCentury || state.haveShortYear) {
        const int year = tm->tm_year + 1900;
        // Keeps the century in place: after century 19, a short year of 24 turns 1900 into 1924. A
        // second short year does the same, so 68 and then 70 give 2070, not 1970.
        setYear(tm, year - year % 100 + shortYear);
    } else {
        // Stored directly as an offset from 1900: 68 becomes 168 (2068), while 69 stays 69 (1969).
        tm->tm_year = shortYear <= 68 ? shortYear + 100 : shortYear;
    }
    state.haveShortYear = true;
    state.shortYear = shortYear;
}

const char* parse(const char* text, const char* format, std::tm* tm, YearState& state);

// One conversion; null when it does not match.
const char* convert(char conversion, const char* text, std::tm* tm, YearState& state)
{
    int n = 0;
    const char* end = nullptr;
    switch (conversion) {
    case '%':
        return *text == '%' ? text + 1 : nullptr;
    case 'a':
    case 'A':
        return readName(text, weekdayNames, weekdayAbbreviations, 7, tm->tm_wday);
    case 'b':
    case 'B':
    case 'h':
        return readName(text, monthNames, monthAbbreviations, 12, tm->tm_mon);
    case 'C':
        if ((end = readNumber(text, 0, 99, n)))
            storeCentury(tm, state, n);
        return end;
    case 'c':
        return parse(text, "%x %X", tm, state);
    case 'D':
    case 'x':
        return parse(text, "%m/%d/%y", tm, state);
    case 'd':
    case 'e':
        return readNumber(text, 1, 31, tm->tm_mday);
    case 'H':
    case 'k':
        return readNumber(text, 0, 23, tm->tm_hour);
    case 'I':
    case 'l':
        if ((end = readNumber(text, 1, 12, n)))
            tm->tm_hour = n % 12;
        return end;
    case 'j':
        // tm_yday counts from 0, so day 1 is stored as 0 and day 366 as 365. Month and day of
        // month are not derived from it.
        if ((end = readNumber(text, 1, 366, n)))
            tm->tm_yday = n - 1;
        return end;
    case 'M':
        return readNumber(text, 0, 59, tm->tm_min);
    case 'm':
        if ((end = readNumber(text, 1, 12, n)))
            tm->tm_mon = n - 1;
        return end;
    case 'n':
    case 't':
        return skipSpace(text);
    case 'R':
        return parse(text, "%H:%M", tm, state);
    case 'S':
        return readNumber(text, 0, 61, tm->tm_sec);
    case 'T':
    case 'X':
        return parse(text, "%H:%M:%S", tm, state);
    case 'U':
    case 'W':
        return readNumber(text, 0, 53, n);
    case 'w':
        return readNumber(text, 0, 6, tm->tm_wday);
    case 'Y':
        // Leaves YearState alone, so a later %y still picks its century by the 68/69 split.
        if ((end = readNumber(text, 0, 9999, n)))
            setYear(tm, n);
        return end;
    case 'y':
        if ((end = readNumber(text, 0, 99, n)))
            storeShortYear(tm, state, n);
        return end;
    default:
        return nullptr;
    }
}

const char* parse(const char* text, const char* format, std::tm* tm, YearState& state)
{
    // Testing text here stops the walk before a null is dereferenced. Text left over when the
    // format ends is no failure: "12abc" by "%d" returns the position of "abc".
    while (*format && text) {
        const char c = *format++;
        if (isSpace(c)) {
            text = skipSpace(text);
        } else if (c == '%') {
            // The modifiers change nothing: "%Ey" is read as "%y". A format that ends before a
            // conversion character fails just below.
            while (*format == 'E' || *format == 'O')
                ++format;
            const char conversion = *format;
            if (conversion == '\0')
                return nullptr;
            ++format;
            text = convert(conversion, text, tm, state);
        } else {
            // c is never the terminator here, so text that has run out mismatches instead of being
            // stepped past its end.
            text = *text == c ? text + 1 : nullptr;
        }
    }
    return text;
}

} // namespace

const char* strptime(const char* text, const char* format, std::tm* tm)
{
    // A fresh state for each call: no century or short year carries over from an earlier parse.
    YearState state;
    return parse(text, format, tm, state);
}

}}}} // namespace kova::robot_platforms::detail::rest
