// Trimming, searching, replacing, splitting, joining, hexadecimal and case helpers.
#include <kova/system/util/string_utils.h>

namespace kova { namespace system { namespace util {

namespace {

bool isWhite(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u == ' ' || (u >= '\t' && u <= '\r');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

const char kLowerDigits[] = "0123456789abcdef";
const char kUpperDigits[] = "0123456789ABCDEF";

} // namespace

std::string trimLeft(const std::string& text)
{
    std::size_t begin = 0;
    while (begin < text.size() && isWhite(text[begin]))
        ++begin;
    return text.substr(begin);
}

std::string trimRight(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && isWhite(text[end - 1]))
        --end;
    return text.substr(0, end);
}

std::string trim(const std::string& text)
{
    return trimRight(trimLeft(text));
}

bool isBlank(const std::string& text)
{
    for (char c : text)
        if (!isWhite(c))
            return false;
    return true;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool startsWith(const std::string& text, char c)
{
    return !text.empty() && text.front() == c;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return suffix.size() <= text.size()
        && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool endsWith(const std::string& text, char c)
{
    return !text.empty() && text.back() == c;
}

bool contains(const std::string& text, const std::string& pattern)
{
    return pattern.empty() || find(text, pattern, 0) != std::string::npos;
}

bool contains(const std::string& text, char c)
{
    return text.find(c) != std::string::npos;
}

std::size_t find(const std::string& text, const std::string& pattern, std::size_t start)
{
    if (pattern.empty() || pattern.size() > text.size())
        return std::string::npos;
    if (pattern.size() == 1)
        return text.find(pattern[0], start);
    return text.find(pattern, start);
}

std::size_t find(const std::string& text, char c, std::size_t start)
{
    return text.find(c, start);
}

std::string replace(const std::string& text, const std::string& pattern, const std::string& with)
{
    if (pattern.empty() || pattern.size() > text.size())
        return text;
    if (pattern.size() == 1)
        return replace(text, pattern[0], with);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = find(text, pattern, 0); at != std::string::npos;
         at = find(text, pattern, from)) {
        result.append(text, from, at - from);
        result += with;
        from = at + pattern.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::string replace(const std::string& text, char c, const std::string& with)
{
    if (text.empty())
        return text;
    if (with.size() == 1)
        return replace(text, c, with[0]);
    std::string result;
    result.reserve(text.size());
    for (char b : text) {
        if (b == c)
            result += with;
        else
            result += b;
    }
    return result;
}

std::string replace(const std::string& text, char c, char r)
{
    std::string result(text);
    for (char& b : result)
        if (b == c)
            b = r;
    return result;
}

std::string remove(const std::string& text, const std::string& pattern)
{
    return replace(text, pattern, std::string());
}

std::string remove(const std::string& text, char c)
{
    return replace(text, c, std::string());
}

std::vector<std::string> split(const std::string& text, char separator, int maxParts,
                               bool mergeSeparators)
{
    std::vector<std::string> parts;
    std::size_t position = 0;
    while (position < text.size()) {
        if (maxParts > 0 && static_cast<std::size_t>(maxParts) == parts.size() + 1) {
            parts.push_back(text.substr(position));
            break;
        }
        const std::size_t at = text.find(separator, position);
        if (at == std::string::npos) {
            parts.push_back(text.substr(position));
            break;
        }
        std::size_t next = at + 1;
        if (mergeSeparators)
            while (next < text.size() && text[next] == separator)
                ++next;
        parts.push_back(text.substr(position, at - position));
        position = next;
    }
    return parts;
}

std::vector<std::string> splitAndTrim(const std::string& text, char separator, int maxParts,
                                      bool mergeSeparators)
{
    std::vector<std::string> parts = split(text, separator, maxParts, mergeSeparators);
    for (std::string& part : parts)
        part = trim(part);
    return parts;
}

std::string join(const std::vector<std::string>& parts, const std::string& separator)
{
    if (parts.empty())
        return std::string();
    std::size_t total = separator.size() * (parts.size() - 1);
    for (const std::string& part : parts)
        total += part.size();
    std::string result;
    result.reserve(total);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += separator;
        result += parts[i];
    }
    return result;
}

std::string join(const std::vector<std::string>& parts, char separator)
{
    return join(parts, std::string(1, separator));
}

std::string join(const std::vector<std::string>& parts)
{
    return join(parts, std::string());
}

std::string repeat(const std::string& text, int count)
{
    std::string result;
    if (count <= 0)
        return result;
    result.reserve(text.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

std::string repeat(int count, const std::string& text)
{
    return repeat(text, count);
}

std::string toHexString(const std::uint8_t* data, std::size_t size, bool upperCase)
{
    const char* digits = upperCase ? kUpperDigits : kLowerDigits;
    std::string result(size * 2, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        result[2 * i] = digits[data[i] >> 4];
        result[2 * i + 1] = digits[data[i] & 0x0F];
    }
    return result;
}

std::string toHex(const std::string& bytes)
{
    return toHexString(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), false);
}

std::string fromHex(const std::string& text)
{
    if (text.size() % 2 != 0)
        return std::string();
    std::string bytes(text.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::string();
        bytes[i] = static_cast<char>((high << 4) | low);
    }
    return bytes;
}

std::string toLower(const std::string& text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

std::string toUpper(const std::string& text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

}}} // namespace kova::system::util
