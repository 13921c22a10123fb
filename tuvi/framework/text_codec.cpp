#include "text_codec.h"

#include <iconv.h>

#include <cerrno>

namespace tuvi::framework {
namespace {

// Converts with iconv. A sequence that does not decode is skipped (for UTF-8 input the
// whole sequence, lead byte and continuation bytes) and `replacement` written in its place.
std::string convert(const char* to, const char* from, const std::string& input, const char* replacement,
                    bool utf8Input) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    return {};
  }
  std::string output;
  char buffer[256];
  char* in = const_cast<char*>(input.data());
  std::size_t inLeft = input.size();
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
    output.append(buffer, static_cast<std::size_t>(out - buffer));
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // EILSEQ or EINVAL: drop one byte of a bad or cut-off sequence.
      do {
        ++in;
        --inLeft;
      } while (utf8Input && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
      output += replacement;
    }
  }
  iconv_close(cd);
  return output;
}

}  // namespace

std::string toUnicode(const std::string& codePageText) { return convert("UTF-8", "CP936", codePageText, "", false); }

std::string fromUnicode(const std::string& unicodeText) {
  return convert("CP936", "UTF-8", unicodeText, "?", true);
}

}  // namespace tuvi::framework
