// A window: a dialog, or one of its controls once bound to a member object.
#pragma once

#include <cstddef>

#include "c_cmd_target.h"
#include "c_menu.h"
#include "c_string.h"

class CDataExchange;

namespace tuvi::framework::detail {
class DialogWindow;
struct ControlState;
}  // namespace tuvi::framework::detail

int GetSystemMetrics(int index);

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd() = default;
  ~CWnd() override;

  void SetWindowText(LPCTSTR text);
  void GetWindowText(CString& text) const;
  // The control `id` of this dialog; null when there is none or the window is closed.
  CWnd* GetDlgItem(int id) const;

  BOOL IsIconic() const;
  void GetClientRect(LPRECT rect) const;
  HICON SetIcon(HICON icon, BOOL bigIcon);
  // The window's system menu; `revert` restores the standard items and returns null.
  CMenu* GetSystemMenu(BOOL revert);

  // Window timer `id` every `elapse` ms (at least 10), delivered as the timer message;
  // setting an existing id restarts it. Returns the id, 0 without a window.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, std::nullptr_t callback = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // Modal message box owned by this window; the caption defaults to the application's
  // name. Returns the button chosen, 0 when no box could be shown.
  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

  // Delivers a message to this window's handlers (or their default handling).
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  virtual void DoDataExchange(CDataExchange* pDX);
  // Exchanges data: from the controls into the members when `saveAndValidate`, else
  // the other way. False when a value did not validate or the window is not open.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // Binding to an open window (used by the dialog and control exchange).
  void attach(tuvi::framework::detail::DialogWindow* window, tuvi::framework::detail::ControlState* control);
  void detach();
  tuvi::framework::detail::DialogWindow* window() const { return window_; }
  tuvi::framework::detail::ControlState* control() const { return control_; }

 protected:
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnSysCommand(UINT id, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnClose();

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  tuvi::framework::detail::DialogWindow* window_ = nullptr;
  tuvi::framework::detail::ControlState* control_ = nullptr;
};

// Paint context of a window while it handles the paint message.
class CPaintDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  HDC GetSafeHdc() const { return hdc_; }
  BOOL DrawIcon(int x, int y, HICON icon);

 private:
  HDC hdc_;
};

namespace tuvi::framework {

// Where a front end paints: set on the window while the paint message is handled.
struct DeviceContext {
  virtual ~DeviceContext() = default;
  virtual void drawIcon(int x, int y, HICON icon) = 0;
};

}  // namespace tuvi::framework
