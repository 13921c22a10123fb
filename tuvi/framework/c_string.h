// Narrow text of the dialog framework: bytes in the program's code page (936).
#pragma once

#include <string>

#include "afx_types.h"

class CString {
 public:
  CString() = default;
  CString(const char* text) : text_(text ? text : "") {}  // NOLINT: implicit like a literal
  explicit CString(std::string text) : text_(std::move(text)) {}

  // printf-style formatting; the whole result is kept, however long.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Loads string resource `id`; false (and the text unchanged) when there is none.
  BOOL LoadString(UINT id);

  BOOL IsEmpty() const { return text_.empty(); }
  int GetLength() const { return static_cast<int>(text_.size()); }
  void Empty() { text_.clear(); }
  const char* GetString() const { return text_.c_str(); }
  operator const char*() const { return text_.c_str(); }
  // Writable buffer of at least `minLength` bytes; ReleaseBuffer takes the text up to its
  // first zero byte.
  char* GetBuffer(int minLength = 0);
  void ReleaseBuffer();

  const std::string& str() const { return text_; }

  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }

 private:
  std::string text_;
};
