#pragma once

// Stateless helpers over narrow strings (treated as bytes) and conversions to and from
// wide text. Every function may be called from any thread. None throws for bad text:
// failures are reported by a bool result or an empty result.
//
// White space is the six bytes space, \t, \n, \v, \f and \r; bytes 128 to 255 never are.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// Number to text: "%d", "%lld", "%u", "%llu"; float and double as "%f".
std::string toString(int value);
std::string toString(long value);
std::string toString(long long value);
std::string toString(unsigned int value);
std::string toString(unsigned long value);
std::string toString(unsigned long long value);
std::string toString(float value);
std::string toString(double value);

// Text to number with the strto* rules: leading white space and a sign are accepted and
// the parse must stop exactly at the end of the text (the empty text gives 0). A value
// outside the target type's range fails (a negative value for the unsigned types too).
// The 32-bit forms write the value only on success; the others always write it.
bool fromString(const std::string& text, int& value, int base = 10);
bool fromString(const std::string& text, unsigned int& value, int base = 10);
bool fromString(const std::string& text, long& value, int base = 10);
bool fromString(const std::string& text, long long& value, int base = 10);
bool fromString(const std::string& text, unsigned long& value, int base = 10);
bool fromString(const std::string& text, unsigned long long& value, int base = 10);
bool fromString(const std::string& text, float& value);
bool fromString(const std::string& text, double& value);

std::string trimLeft(const std::string& text);
std::string trimRight(const std::string& text);
std::string trim(const std::string& text);
bool isBlank(const std::string& text);

bool startsWith(const std::string& text, const std::string& prefix);
bool startsWith(const std::string& text, char c);
bool endsWith(const std::string& text, const std::string& suffix);
bool endsWith(const std::string& text, char c);
bool contains(const std::string& text, const std::string& pattern);
bool contains(const std::string& text, char c);

// First position at or after `start` where the pattern occurs, or npos (also for an empty
// pattern or one longer than the text).
std::size_t find(const std::string& text, const std::string& pattern, std::size_t start = 0);
std::size_t find(const std::string& text, char c, std::size_t start = 0);

// Replaces every non-overlapping occurrence, searched from the left.
std::string replace(const std::string& text, const std::string& pattern, const std::string& with);
std::string replace(const std::string& text, char c, const std::string& with);
std::string replace(const std::string& text, char c, char r);
std::string remove(const std::string& text, const std::string& pattern);
std::string remove(const std::string& text, char c);

// Splits at `separator`. A separator at the very end yields no empty last part; leading or
// doubled separators yield empty parts unless `mergeSeparators` is set. With `maxParts`
// above 0 the last part holds the rest of the text.
std::vector<std::string> split(const std::string& text, char separator, int maxParts = 0,
                               bool mergeSeparators = false);
std::vector<std::string> splitAndTrim(const std::string& text, char separator, int maxParts = 0,
                                      bool mergeSeparators = false);

std::string join(const std::vector<std::string>& parts, const std::string& separator);
std::string join(const std::vector<std::string>& parts, char separator);
std::string join(const std::vector<std::string>& parts);
std::string repeat(const std::string& text, int count);
std::string repeat(int count, const std::string& text);

// Two digits per byte, high nibble first.
std::string toHexString(const std::uint8_t* data, std::size_t size, bool upperCase = false);
std::string toHex(const std::string& bytes);
// The bytes of a hexadecimal text (either case); empty for an odd length or a non-digit.
std::string fromHex(const std::string& text);

// ASCII case mapping; other bytes are kept.
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);

// UTF-8 <-> wide text; invalid sequences are skipped. Always true.
bool utf8ToWide(const char* text, std::size_t length, std::wstring& out);
bool utf8ToWide(const std::string& text, std::wstring& out);
bool wideToUtf8(const wchar_t* text, std::size_t length, std::string& out);
bool wideToUtf8(const std::wstring& text, std::string& out);

// Narrow text in the configured code page <-> wide text. A length below 1 clears the
// output and gives true; a null pointer, a length of INT_MAX or an unusable code page
// clears it and gives false. Bytes the code page cannot decode become U+FFFD, characters
// it cannot encode become '?'.
bool ansiToWide(const char* text, int length, std::wstring& out);
bool wideToAnsi(const wchar_t* text, int length, std::string& out);

// The code page of ansiToWide and wideToAnsi, an iconv name; "CP936" unless set.
// Setting a name iconv does not know fails and keeps the current one.
bool setAnsiCodePage(const std::string& name);
std::string ansiCodePage();

}}} // namespace kova::system::util
