#include <kova/system/util/base64.h>

#include <iostream>

namespace kova { namespace system { namespace util {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kPad = 64;
constexpr std::uint8_t kSkip = 255;

struct DigitTable
{
    std::uint8_t value[256];
    std::uint8_t operator[](unsigned char c) const { return value[c]; }
};

// Built at compile time, so that callers from static initialisers see it filled.
constexpr DigitTable makeDigitTable()
{
    DigitTable table{};
    for (int c = 0; c < 256; ++c)
        table.value[c] = kSkip;
    for (int i = 0; i < 64; ++i)
        table.value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    table.value[static_cast<unsigned char>('=')] = kPad;
    return table;
}

constexpr DigitTable kDigits = makeDigitTable();

} // namespace

void encodeBase64(const void* data, std::string& out, std::size_t size)
{
    if (size == 0)
        return;
    const std::uint8_t* in = static_cast<const std::uint8_t*>(data);
    const std::size_t start = out.size();
    out.resize(start + (size + 2) / 3 * 4);
    char* o = &out[start];
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3, o += 4) {
        const std::uint32_t group = (std::uint32_t(in[i]) << 16) | (std::uint32_t(in[i + 1]) << 8)
            | in[i + 2];
        o[0] = kAlphabet[group >> 18];
        o[1] = kAlphabet[(group >> 12) & 63];
        o[2] = kAlphabet[(group >> 6) & 63];
        o[3] = kAlphabet[group & 63];
    }
    if (i < size) {
        const bool two = i + 1 < size;
        const std::uint32_t group = (std::uint32_t(in[i]) << 16) | (two ? std::uint32_t(in[i + 1]) << 8 : 0);
        o[0] = kAlphabet[group >> 18];
        o[1] = kAlphabet[(group >> 12) & 63];
        o[2] = two ? kAlphabet[(group >> 6) & 63] : '=';
        o[3] = '=';
    }
}

bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out)
{
    out.clear();
    out.reserve(text.size());
    out.resize(text.size() / 4 * 3 + 3);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::uint8_t* o = out.data();
    std::uint32_t group = 0;
    int digits = 0;
    bool padded = false;
    std::size_t i = 0;
    while (i < size) {
        if (digits == 0 && i + 4 <= size) {
            // Fast path: a whole group of four alphabet characters.
            const std::uint8_t a = kDigits[in[i]], b = kDigits[in[i + 1]], c = kDigits[in[i + 2]],
                               d = kDigits[in[i + 3]];
            if ((a | b | c | d) < 64) {
                const std::uint32_t g = (std::uint32_t(a) << 18) | (std::uint32_t(b) << 12)
                    | (std::uint32_t(c) << 6) | d;
                o[0] = std::uint8_t(g >> 16);
                o[1] = std::uint8_t(g >> 8);
                o[2] = std::uint8_t(g);
                o += 3;
                i += 4;
                continue;
            }
        }
        const std::uint8_t v = kDigits[in[i++]];
        if (v == kPad) {
            padded = true;
            break;
        }
        if (v == kSkip)
            continue;
        group = (group << 6) | v;
        if (++digits == 4) {
            *o++ = std::uint8_t(group >> 16);
            *o++ = std::uint8_t(group >> 8);
            *o++ = std::uint8_t(group);
            group = 0;
            digits = 0;
        }
    }
    bool ok = true;
    if (padded && digits == 1) {
        std::cerr << "[decodeBase64] ERROR: base64 encoding incomplete, at least 2 bits missing"
                  << std::endl;
        ok = false;
    } else if (padded && digits == 2) {
        *o++ = std::uint8_t(group >> 4);
    } else if (padded && digits == 3) {
        *o++ = std::uint8_t(group >> 10);
        *o++ = std::uint8_t(group >> 2);
    } else if (!padded && digits != 0) {
        std::cerr << "[decodeBase64] ERROR: base64 encoding incomplete" << std::endl;
        ok = false;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return ok;
}

}}} // namespace kova::system::util
