// Member objects for the controls of a dialog, bound with DDX_Control.
#pragma once

#include "c_wnd.h"

class CButton : public CWnd {};

class CEdit : public CWnd {};

class CStatic : public CWnd {};

// Four-field IPv4 address control; its text is "a.b.c.d", and setting the text fills
// the fields.
class CIPAddressCtrl : public CWnd {
 public:
  // The four fields as bytes, a blank field as 0; returns how many fields are filled
  // (0 when the control is not open).
  int GetAddress(BYTE& field0, BYTE& field1, BYTE& field2, BYTE& field3) const;
};
