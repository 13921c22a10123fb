#include <kova/system/util/base64.h>

#include <cstring>
#include <iostream>

#if defined(__x86_64__)
#include <tmmintrin.h>
#endif

namespace kova { namespace system { namespace util {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kPad = 64;
constexpr std::uint8_t kSkip = 255;

struct DigitTable
{
    std::uint8_t value[256];
    constexpr std::uint8_t operator[](unsigned char c) const { return value[c]; }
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

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the fast path stores little-endian words");

// For the fast path: each digit of a group already placed where its bits land in the three
// output bytes of a little-endian word; a byte outside the alphabet sets bits 24 and up.
struct PlacedTable
{
    std::uint32_t value[4][256];
};

constexpr PlacedTable makePlacedTable()
{
    PlacedTable table{};
    for (int c = 0; c < 256; ++c) {
        const std::uint32_t v = kDigits[static_cast<unsigned char>(c)];
        if (v >= 64) {
            for (int k = 0; k < 4; ++k)
                table.value[k][c] = 0xFF000000u;
            continue;
        }
        table.value[0][c] = v << 2;
        table.value[1][c] = (v >> 4) | ((v & 15) << 12);
        table.value[2][c] = ((v >> 2) << 8) | ((v & 3) << 22);
        table.value[3][c] = v << 16;
    }
    return table;
}

constexpr PlacedTable kPlaced = makePlacedTable();

// For the encoder: the two digits of every 12-bit value, in text order in a little-endian
// 16-bit word.
struct PairTable
{
    std::uint16_t value[4096];
};

constexpr PairTable makePairTable()
{
    PairTable table{};
    for (int v = 0; v < 4096; ++v)
        table.value[v] = static_cast<std::uint16_t>(static_cast<unsigned char>(kAlphabet[v >> 6])
            | static_cast<unsigned char>(kAlphabet[v & 63]) << 8);
    return table;
}

constexpr PairTable kPairs = makePairTable();

inline std::uint32_t placedGroup(const unsigned char* in)
{
    return kPlaced.value[0][in[0]] | kPlaced.value[1][in[1]] | kPlaced.value[2][in[2]]
        | kPlaced.value[3][in[3]];
}

#if defined(__x86_64__)
// Twelve bytes to sixteen digits per step while at least sixteen bytes are left; returns
// how many bytes were encoded.
__attribute__((target("ssse3"))) std::size_t encodeBlocks(const std::uint8_t* in, char* out, std::size_t size)
{
    const __m128i spread = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
    const __m128i offsets = _mm_setr_epi8(71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 65, 0, 0);
    std::size_t i = 0;
    for (; size - i >= 16; i += 12, out += 16) {
        const __m128i bytes = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), spread);
        // Each 32-bit lane holds one group; move its four 6-bit digits into four bytes.
        const __m128i high = _mm_mulhi_epu16(_mm_and_si128(bytes, _mm_set1_epi32(0x0FC0FC00)), _mm_set1_epi32(0x04000040));
        const __m128i low = _mm_mullo_epi16(_mm_and_si128(bytes, _mm_set1_epi32(0x003F03F0)), _mm_set1_epi32(0x01000010));
        const __m128i digits = _mm_or_si128(high, low);
        // Range of each digit: 0 for 26-51, 1-12 for 52-63, 13 for 0-25; then its offset to ASCII.
        __m128i range = _mm_subs_epu8(digits, _mm_set1_epi8(51));
        range = _mm_or_si128(range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), digits), _mm_set1_epi8(13)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi8(digits, _mm_shuffle_epi8(offsets, range)));
    }
    return i;
}

bool hasSsse3()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}
#endif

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
#if defined(__x86_64__)
    if (hasSsse3()) {
        i = encodeBlocks(in, o, size);
        o += i / 3 * 4;
    }
#endif
    // Six bytes at a time from an eight-byte load: four 12-bit halves of groups, one word
    // of eight digits.
    for (; size - i >= 8; i += 6, o += 8) {
        std::uint64_t word;
        std::memcpy(&word, in + i, sizeof word);
        word = __builtin_bswap64(word);
        const std::uint64_t digits = std::uint64_t(kPairs.value[(word >> 52) & 0xFFF])
            | std::uint64_t(kPairs.value[(word >> 40) & 0xFFF]) << 16
            | std::uint64_t(kPairs.value[(word >> 28) & 0xFFF]) << 32
            | std::uint64_t(kPairs.value[(word >> 16) & 0xFFF]) << 48;
        std::memcpy(o, &digits, sizeof digits);
    }
    for (; size - i >= 3; i += 3, o += 4) {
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
        // Fast path: two whole groups of alphabet characters, stored as two words whose
        // fourth bytes are overwritten next (the output has room for that spare byte).
        while (digits == 0 && i + 8 <= size) {
            const std::uint32_t first = placedGroup(in + i);
            const std::uint32_t second = placedGroup(in + i + 4);
            if ((first | second) >> 24)
                break;
            std::memcpy(o, &first, 4);
            std::memcpy(o + 3, &second, 4);
            o += 6;
            i += 8;
        }
        if (i >= size)
            break;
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
