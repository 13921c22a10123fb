#include <kova/robot_platforms/detail/tessaro_packet_parser.h>

#include <charconv>
#include <cstddef>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>
#include <system_error>

namespace kova { namespace robot_platforms { namespace detail {

namespace {

enum class TokenType {
    EndOfStream,
    ObjectBegin,
    ObjectEnd,
    ArrayBegin,
    ArrayEnd,
    String,
    Number,
    True,
    False,
    Null,
    Comma,
    Colon,
    Comment,
    Error
};

struct Token
{
    TokenType type = TokenType::Error;
    const char* start = nullptr;
    const char* end = nullptr;
    bool escaped = false; // a string holding a backslash
};

void appendUtf8(std::string& out, unsigned int cp)
{
    if (cp <= 0x7f) {
        out += static_cast<char>(cp);
    } else if (cp <= 0x7ff) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp <= 0xffff) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// Four hex digits at `p`.
bool readHex4(const char*& p, const char* end, unsigned int& value)
{
    if (end - p < 4)
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = *p++;
        value *= 16;
        if (c >= '0' && c <= '9')
            value += static_cast<unsigned int>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value += static_cast<unsigned int>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value += static_cast<unsigned int>(c - 'A' + 10);
        else
            return false;
    }
    return true;
}

// The code point of a \u escape whose digits start at `p`; a high surrogate takes the
// following \u escape as its second half, whatever its value.
bool readCodePoint(const char*& p, const char* end, unsigned int& cp)
{
    if (!readHex4(p, end, cp))
        return false;
    if (cp < 0xd800 || cp > 0xdbff)
        return true;
    if (end - p < 6 || p[0] != '\\' || p[1] != 'u')
        return false;
    p += 2;
    unsigned int low = 0;
    if (!readHex4(p, end, low))
        return false;
    cp = 0x10000 + ((cp & 0x3ff) << 10) + (low & 0x3ff);
    return true;
}

// The text between a string's quotes, its escapes decoded.
bool unescape(const char* p, const char* end, std::string& out)
{
    out.reserve(static_cast<std::size_t>(end - p));
    while (p != end) {
        const char c = *p++;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (p == end)
            return false;
        switch (*p++) {
        case '"': out += '"'; break;
        case '/': out += '/'; break;
        case '\\': out += '\\'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            unsigned int cp = 0;
            if (!readCodePoint(p, end, cp))
                return false;
            appendUtf8(out, cp);
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// Calls `use` with the text of a string token between its quotes: in place when it has no
// escapes, else decoded into a temporary. False for a bad escape.
template <class Use>
bool withText(const Token& token, Use&& use)
{
    const char* begin = token.start + 1;
    const char* end = token.end - 1;
    if (!token.escaped) {
        use(begin, end);
        return true;
    }
    std::string text;
    if (!unescape(begin, end, text))
        return false;
    use(text.data(), text.data() + text.size());
    return true;
}

// A number token the integer reading gave up on. An overflow fails and an underflow reads as
// its nearest value, as the stream reading of doubles has it.
bool decodeDouble(const Token& token, Json::Value& value)
{
    double number = 0;
    const std::from_chars_result read = std::from_chars(token.start, token.end, number);
    if (read.ec == std::errc() && read.ptr == token.end) {
        value = Json::Value(number);
        return true;
    }
    if (read.ec != std::errc::result_out_of_range)
        return false;
    std::istringstream stream(std::string(token.start, token.end));
    stream.imbue(std::locale::classic());
    if (!(stream >> number))
        return false;
    value = Json::Value(number);
    return true;
}

// An integer when the token is digits that fit in 64 bits (signed when negative or within
// Int), a double otherwise. A lone "-" reads as 0.
bool decodeNumber(const Token& token, Json::Value& value)
{
    const char* p = token.start;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    const Json::LargestUInt limit =
        negative ? Json::LargestUInt(Json::Value::maxLargestInt) + 1 : Json::Value::maxLargestUInt;
    const Json::LargestUInt threshold = limit / 10;
    Json::LargestUInt n = 0;
    while (p < token.end) {
        const char c = *p++;
        if (c < '0' || c > '9')
            return decodeDouble(token, value);
        const unsigned int digit = static_cast<unsigned int>(c - '0');
        if (n >= threshold && (n > threshold || p != token.end || digit > limit % 10))
            return decodeDouble(token, value);
        n = n * 10 + digit;
    }
    if (negative && n == limit)
        value = Json::Value(Json::Value::minLargestInt);
    else if (negative)
        value = Json::Value(-Json::LargestInt(n));
    else if (n <= Json::LargestUInt(Json::Value::maxInt))
        value = Json::Value(Json::LargestInt(n));
    else
        value = Json::Value(n);
    return true;
}

class Parser
{
public:
    Parser(const char* begin, const char* end) : current_(begin), end_(end) {}

    bool readValue(Json::Value& value, int depth)
    {
        if (depth >= kMaxPacketDepth)
            return false;
        Token token;
        do {
            readToken(token);
        } while (token.type == TokenType::Comment);
        switch (token.type) {
        case TokenType::ObjectBegin: return readObject(value, depth);
        case TokenType::ArrayBegin: return readArray(value, depth);
        case TokenType::Number: return decodeNumber(token, value);
        case TokenType::String: return decodeString(token, value);
        case TokenType::True: value = Json::Value(true); return true;
        case TokenType::False: value = Json::Value(false); return true;
        case TokenType::Null: value = Json::Value(); return true;
        default: return false;
        }
    }

private:
    // The next character, or '\0' at the end: a NUL in the text ends the stream for the
    // token reader too.
    char next() { return current_ == end_ ? '\0' : *current_++; }

    void skipSpaces()
    {
        while (current_ != end_ && (*current_ == ' ' || *current_ == '\t' || *current_ == '\r' || *current_ == '\n'))
            ++current_;
    }

    bool readToken(Token& token)
    {
        skipSpaces();
        token.start = current_;
        token.escaped = false;
        bool ok = true;
        switch (next()) {
        case '{': token.type = TokenType::ObjectBegin; break;
        case '}': token.type = TokenType::ObjectEnd; break;
        case '[': token.type = TokenType::ArrayBegin; break;
        case ']': token.type = TokenType::ArrayEnd; break;
        case ',': token.type = TokenType::Comma; break;
        case ':': token.type = TokenType::Colon; break;
        case '"':
            token.type = TokenType::String;
            ok = readString(token.escaped);
            break;
        case '/':
            token.type = TokenType::Comment;
            ok = readComment();
            break;
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
        case '-':
            token.type = TokenType::Number;
            readNumber();
            break;
        case 't':
            token.type = TokenType::True;
            ok = match("rue", 3);
            break;
        case 'f':
            token.type = TokenType::False;
            ok = match("alse", 4);
            break;
        case 'n':
            token.type = TokenType::Null;
            ok = match("ull", 3);
            break;
        case '\0': token.type = TokenType::EndOfStream; break;
        default: ok = false; break;
        }
        if (!ok)
            token.type = TokenType::Error;
        token.end = current_;
        return ok;
    }

    // Up to the closing quote; a backslash takes the next character with it. Each byte is
    // searched once: the first quote ahead is kept until an escape takes it, and a search
    // that found none holds for the rest of the text.
    bool readString(bool& escaped)
    {
        const char* quote = find(current_, end_, '"');
        for (;;) {
            const char* backslash = find(current_, quote, '\\');
            if (backslash == quote) {
                current_ = quote == end_ ? end_ : quote + 1;
                return quote != end_;
            }
            escaped = true;
            current_ = backslash + 1;
            next();
            if (current_ > quote)
                quote = find(current_, end_, '"');
        }
    }

    // The first `c` in [from, to), or `to`.
    static const char* find(const char* from, const char* to, char c)
    {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(to - from));
        return found ? static_cast<const char*>(found) : to;
    }

    bool readComment()
    {
        const char c = next();
        if (c == '*')
            return readBlockComment();
        if (c == '/') {
            readLineComment();
            return true;
        }
        return false;
    }

    // Up to "*/"; a "/" right after the opening "/*" already closes it.
    bool readBlockComment()
    {
        while (current_ + 1 < end_) {
            const char c = next();
            if (c == '*' && *current_ == '/')
                break;
        }
        return next() == '/';
    }

    void readLineComment()
    {
        while (current_ != end_) {
            const char c = next();
            if (c == '\n')
                return;
            if (c == '\r') {
                if (current_ != end_ && *current_ == '\n')
                    ++current_;
                return;
            }
        }
    }

    // Digits, a fraction and an exponent, each part optional: what is not a number is left
    // for the next token.
    void readNumber()
    {
        const char* p = current_;
        const auto step = [this, &p]() {
            current_ = p;
            return p < end_ ? *p++ : '\0';
        };
        const auto digit = [](char c) { return c >= '0' && c <= '9'; };
        char c = '0';
        while (digit(c))
            c = step();
        if (c == '.') {
            c = step();
            while (digit(c))
                c = step();
        }
        if (c == 'e' || c == 'E') {
            c = step();
            if (c == '+' || c == '-')
                c = step();
            while (digit(c))
                c = step();
        }
    }

    bool match(const char* rest, std::ptrdiff_t length)
    {
        if (end_ - current_ < length || std::memcmp(current_, rest, static_cast<std::size_t>(length)) != 0)
            return false;
        current_ += length;
        return true;
    }

    bool decodeString(const Token& token, Json::Value& value)
    {
        return withText(token, [&value](const char* begin, const char* end) { value = Json::Value(begin, end); });
    }

    // The member named by a string token, added when new; empty for a bad escape.
    static Json::Value* member(Json::Value& object, const Token& name, bool& nameEmpty)
    {
        Json::Value* slot = nullptr;
        withText(name, [&](const char* begin, const char* end) {
            nameEmpty = begin == end;
            slot = object.demand(begin, end);
        });
        return slot;
    }

    // An empty object closes at once; after a member, "}" closes it only when that member's
    // name was empty. An error token after a comment that follows a member is passed over.
    bool readObject(Json::Value& value, int depth)
    {
        value = Json::Value(Json::objectValue);
        bool nameEmpty = true;
        Token name;
        while (readToken(name)) {
            bool ok = true;
            while (name.type == TokenType::Comment && ok)
                ok = readToken(name);
            if (!ok)
                break;
            if (name.type == TokenType::ObjectEnd && nameEmpty)
                return true;
            if (name.type != TokenType::String)
                break;
            Json::Value* slot = member(value, name, nameEmpty);
            if (!slot)
                return false;
            Token colon;
            if (!readToken(colon) || colon.type != TokenType::Colon)
                return false;
            if (!readValue(*slot, depth + 1))
                return false;
            Token comma;
            if (!readToken(comma) ||
                (comma.type != TokenType::ObjectEnd && comma.type != TokenType::Comma && comma.type != TokenType::Comment))
                return false;
            ok = true;
            while (comma.type == TokenType::Comment && ok)
                ok = readToken(comma);
            if (comma.type == TokenType::ObjectEnd)
                return true;
        }
        return false;
    }

    // "]" right after "[" (spaces between) closes an empty array; a comment there does not.
    bool readArray(Json::Value& value, int depth)
    {
        value = Json::Value(Json::arrayValue);
        skipSpaces();
        if (current_ != end_ && *current_ == ']') {
            ++current_;
            return true;
        }
        for (Json::ArrayIndex index = 0;; ++index) {
            if (!readValue(value[index], depth + 1))
                return false;
            Token token;
            bool ok = readToken(token);
            while (token.type == TokenType::Comment && ok)
                ok = readToken(token);
            if (!ok || (token.type != TokenType::Comma && token.type != TokenType::ArrayEnd))
                return false;
            if (token.type == TokenType::ArrayEnd)
                return true;
        }
    }

    const char* current_;
    const char* const end_;
};

} // namespace

bool parsePacket(const char* begin, const char* end, Json::Value& root)
{
    return Parser(begin, end).readValue(root, 0);
}

}}} // namespace kova::robot_platforms::detail
