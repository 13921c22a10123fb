#include "c_string.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "resources.h"

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length < 0) {
    va_end(args);
    text_.clear();
    return;
  }
  std::string result(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(result.data(), result.size(), format, args);
  va_end(args);
  result.resize(static_cast<std::size_t>(length));
  text_ = std::move(result);
}

BOOL CString::LoadString(UINT id) {
  const char* text = tuvi::framework::findString(id);
  if (text == nullptr) {
    return FALSE;
  }
  text_ = text;
  return TRUE;
}

char* CString::GetBuffer(int minLength) {
  if (minLength > 0 && text_.size() < static_cast<std::size_t>(minLength)) {
    text_.resize(static_cast<std::size_t>(minLength));
  }
  return text_.data();
}

void CString::ReleaseBuffer() { text_.resize(std::strlen(text_.c_str())); }
