/*
 * Percent-encodes a path in two passes: the first refuses dot segments, the second copies or
 * escapes byte by byte. The check can run on the raw text because dots and slashes are kept, so
 * the encoded path has the same segments.
 */
#include <kova/robot_platforms/detail/rest/path_encoding.h>

#include <stdexcept>

namespace kova { namespace robot_platforms { namespace detail { namespace rest {

namespace {

bool keptAsIs(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

bool isDotSegment(const std::string& segment) { return segment == "." || segment == ".."; }

void refuseDotSegments(const std::string& text)
{
    std::size_t begin = 0;
    for (;;) {
        const std::size_t slash = text.find('/', begin);
        // The last segment has no slash after it and runs to the end: "a/.." gives "a", then "..".
        // Empty segments, as in "a//b", pass.
        const std::size_t end = slash == std::string::npos ? text.size() : slash;
        if (isDotSegment(text.substr(begin, end - begin)))
            throw std::invalid_argument("path segment");
        if (slash == std::string::npos)
            return;
        begin = slash + 1;
    }
}

} // namespace

std::string encodePath(const std::string& text)
{
    refuseDotSegments(text);
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char byte : text) {
        // A negative char would give a negative index into hex; as unsigned, byte 0xC3 gives 12
        // and 3, hence "%C3".
        const unsigned char c = static_cast<unsigned char>(byte);
        if (keptAsIs(c)) {
            encoded += byte;
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0x0F];
        }
    }
    return encoded;
}

}}}} // namespace kova::robot_platforms::detail::rest
