// Conversion between the program's code-page texts (code page 936) and the Unicode
// (UTF-8) texts that the screen shows and the user types.
#pragma once

#include <string>

namespace tuvi::framework {

// Unicode form of a code-page text; bytes that do not decode become U+FFFD.
std::string toUnicode(const std::string& codePageText);
// Code-page form of a Unicode text; characters the code page lacks become '?' and
// invalid UTF-8 is skipped.
std::string fromUnicode(const std::string& unicodeText);

}  // namespace tuvi::framework
