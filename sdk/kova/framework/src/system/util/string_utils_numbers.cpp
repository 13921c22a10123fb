// Number formatting and parsing of the string utilities.
#include <kova/system/util/string_utils.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kova { namespace system { namespace util {

namespace {

template <typename... Args>
std::string format(const char* pattern, Args... args)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, pattern, args...);
    if (length < 0)
        return std::string();
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    // Large doubles in "%f" need more than the stack buffer: format again at full size.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), pattern, args...);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool validBase(int base)
{
    return base == 0 || (base >= 2 && base <= 36);
}

bool isWhite(unsigned char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// True when the text, after its leading white space, starts with '-'.
bool hasMinus(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && isWhite(static_cast<unsigned char>(text[i])))
        ++i;
    return i < text.size() && text[i] == '-';
}

// Signed 64-bit parse; true when the whole text was consumed without overflow.
bool parseSigned(const std::string& text, int base, long long& value)
{
    if (!validBase(base)) {
        value = 0;
        return false;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(begin, &end, base);
    return errno != ERANGE && end == begin + text.size();
}

bool parseUnsigned(const std::string& text, int base, unsigned long long& value)
{
    if (!validBase(base)) {
        value = 0;
        return false;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(begin, &end, base);
    if (errno == ERANGE || end != begin + text.size())
        return false;
    // strtoull negates "-5" into a huge value: only "-0" is in range.
    return value == 0 || !hasMinus(text);
}

bool parseDouble(const std::string& text, double& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtod(begin, &end);
    // Underflow (ERANGE with a tiny result) keeps the nearest value; overflow fails.
    const bool overflow = errno == ERANGE && std::isinf(value);
    return !overflow && end == begin + text.size();
}

} // namespace

std::string toString(int value) { return format("%d", value); }
std::string toString(long value) { return format("%lld", static_cast<long long>(value)); }
std::string toString(long long value) { return format("%lld", value); }
std::string toString(unsigned int value) { return format("%u", value); }
std::string toString(unsigned long value)
{
    return format("%llu", static_cast<unsigned long long>(value));
}
std::string toString(unsigned long long value) { return format("%llu", value); }
std::string toString(float value) { return toString(static_cast<double>(value)); }
std::string toString(double value) { return format("%f", value); }

bool fromString(const std::string& text, int& value, int base)
{
    long long parsed = 0;
    if (!parseSigned(text, base, parsed) || parsed < std::numeric_limits<int>::min()
        || parsed > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool fromString(const std::string& text, unsigned int& value, int base)
{
    long long parsed = 0;
    if (!parseSigned(text, base, parsed) || parsed < 0
        || parsed > static_cast<long long>(std::numeric_limits<unsigned int>::max()))
        return false;
    value = static_cast<unsigned int>(parsed);
    return true;
}

bool fromString(const std::string& text, long long& value, int base)
{
    return parseSigned(text, base, value);
}

bool fromString(const std::string& text, long& value, int base)
{
    static_assert(sizeof(long) == sizeof(long long), "long is 64 bits on this platform");
    long long parsed = 0;
    const bool ok = parseSigned(text, base, parsed);
    value = static_cast<long>(parsed);
    return ok;
}

bool fromString(const std::string& text, unsigned long long& value, int base)
{
    return parseUnsigned(text, base, value);
}

bool fromString(const std::string& text, unsigned long& value, int base)
{
    unsigned long long parsed = 0;
    const bool ok = parseUnsigned(text, base, parsed);
    value = static_cast<unsigned long>(parsed);
    return ok;
}

bool fromString(const std::string& text, double& value)
{
    return parseDouble(text, value);
}

bool fromString(const std::string& text, float& value)
{
    double parsed = 0;
    const bool ok = parseDouble(text, parsed);
    if (std::isfinite(parsed) && std::fabs(parsed) > FLT_MAX) {
        // At or above the midpoint between FLT_MAX and 2^128 the float would be infinite.
        const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        const bool overflow = std::fabs(parsed) >= limit;
        const float magnitude = overflow ? std::numeric_limits<float>::infinity() : FLT_MAX;
        value = parsed < 0 ? -magnitude : magnitude;
        return ok && !overflow;
    }
    value = static_cast<float>(parsed);
    return ok;
}

}}} // namespace kova::system::util
