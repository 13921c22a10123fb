/*
 * Both conversions go through a wide string as the middle form and return an empty text when the
 * length does not fit the int of the code-page calls.
 */
#include "text_codec.h"

#include <climits>

#include <kova/system/util/string_utils.h>

namespace tuvi::framework {

namespace util = kova::system::util;

std::string toUnicode(const std::string& codePageText) {
  std::wstring wide;
  std::string unicode;
  // The size test comes first, so the cast to int cannot overflow; a failed decode also gives an
  // empty text.
  if (codePageText.size() >= static_cast<std::size_t>(INT_MAX) ||
      !util::ansiToWide(codePageText.data(), static_cast<int>(codePageText.size()), wide)) {
    return unicode;
  }
  util::wideToUtf8(wide, unicode);
  return unicode;
}

std::string fromUnicode(const std::string& unicodeText) {
  std::wstring wide;
  std::string codePage;
  util::utf8ToWide(unicodeText, wide);
  if (wide.size() < static_cast<std::size_t>(INT_MAX)) {
    util::wideToAnsi(wide.data(), static_cast<int>(wide.size()), codePage);
  }
  return codePage;
}

}  // namespace tuvi::framework
