#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kova { namespace system { namespace util {

// Appends the padded base64 form (standard alphabet) of `size` bytes to `out`.
void encodeBase64(const void* data, std::string& out, std::size_t size);

// Replaces `out` with the bytes of a base64 text. "=" ends the text; bytes outside the
// alphabet are skipped. An incomplete last group is reported on std::cerr and gives
// false; the bytes decoded before it stay in `out`.
bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out);

}}} // namespace kova::system::util
