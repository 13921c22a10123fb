// Basic types and constants of the dialog framework: the integer types, result codes,
// message, menu and system-command numbers that dialog code is written against.
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCTSTR = const char*;
using LPTSTR = char*;
using LPCSTR = const char*;
using LPSTR = char*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Texts are narrow code-page strings: the text macro leaves a literal as it is.
#define _T(x) x

namespace tuvi::framework {
struct Icon;
struct DeviceContext;
}  // namespace tuvi::framework

using HICON = const tuvi::framework::Icon*;
using HCURSOR = HICON;
using HDC = tuvi::framework::DeviceContext*;

// Dialog results and standard command identifiers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDC_STATIC = -1;
constexpr UINT ID_HELP = 57670;

// Message box styles: the OK button alone.
constexpr UINT MB_OK = 0x00000000;

// Messages that dialog code sends itself.
constexpr UINT WM_ICONERASEBKGND = 0x0027;

// System metrics.
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;

// System commands (the low four bits are reserved by the system).
constexpr UINT SC_SIZE = 0xF000;
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;

// Menu item flags.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

// Common control classes.
constexpr DWORD ICC_WIN95_CLASSES = 0x000000FF;

struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};

struct RECT {
  int left;
  int top;
  int right;
  int bottom;
};
using LPRECT = RECT*;

// Rectangle with its width and height.
class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  operator LPRECT() { return this; }
};
