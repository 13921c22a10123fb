// Data exchange between a dialog's members and its controls.
#pragma once

#include "afx_types.h"
#include "c_string.h"

class CWnd;

namespace tuvi::framework {
// Thrown by CDataExchange::Fail and caught by UpdateData.
struct DataExchangeFailure {};
}  // namespace tuvi::framework

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  // Ends the exchange: UpdateData returns FALSE; members exchanged before stay changed.
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;  // TRUE: controls into members
  CWnd* m_pDlgWnd;
};

// Members and control texts. A double is shown with 15 significant digits ("%.15g"), an
// int in decimal. Reading fails with a message box when the control's text (spaces
// around it aside) is not a whole number of the member's type.
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
// Binds a member object to control `id` (once; later exchanges leave it bound).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
