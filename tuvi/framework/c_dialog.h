// Modal dialogs on a dialog template.
#pragma once

#include "c_wnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

  // Creates the window from the template, runs OnInitDialog and delivers the window's
  // messages until EndDialog; returns the value given to EndDialog, or -1 when the
  // template is missing, no front end is installed or the window cannot be shown.
  virtual INT_PTR DoModal();
  // Exchanges the members into the controls; TRUE lets the framework place the focus.
  virtual BOOL OnInitDialog();
  // Ends the dialog with `result` once the current handler returns.
  void EndDialog(int result);
  // The push button that Enter clicks (0: Enter sends IDOK).
  void SetDefID(UINT id);

  // The window that owns this dialog: its parent, else the application's main window.
  CWnd* owner() const;

  UINT m_nIDTemplate;

 protected:
  // Exchanges the controls into the members and, when that validates, ends with IDOK.
  virtual void OnOK();
  // Ends with IDCANCEL.
  virtual void OnCancel();

  CWnd* m_pParentWnd;

  DECLARE_MESSAGE_MAP()
};

// Dialog with the extended look; behaves as CDialog.
class CDialogEx : public CDialog {
  DECLARE_DYNAMIC(CDialogEx)

 public:
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}

  DECLARE_MESSAGE_MAP()
};
