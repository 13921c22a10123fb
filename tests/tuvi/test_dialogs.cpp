/*
 * Defines the message maps that route button clicks, system commands and timer ticks to the
 * handlers in test_dialogs.h; messages without an entry go on to CDialogEx.
 */
#include "test_dialogs.h"

IMPLEMENT_DYNAMIC(AddressDialog, CDialogEx)

BEGIN_MESSAGE_MAP(AddressDialog, CDialogEx)
  ON_BN_CLICKED(IDOK, &AddressDialog::OnBnClickedOk)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(MainDialog, CDialogEx)
  ON_WM_SYSCOMMAND()
  ON_WM_TIMER()
  ON_BN_CLICKED(IDC_BUTTON_GOHERE, &MainDialog::OnBnClickedGoHere)
  ON_BN_CLICKED(IDC_BUTTON_FORWARD, &MainDialog::OnBnClickedForward)
  ON_BN_CLICKED(IDC_BUTTON_TURNLEFT, &MainDialog::OnBnClickedTurnLeft)
  ON_BN_CLICKED(IDCANCEL, &MainDialog::OnBnClickedCancel)
END_MESSAGE_MAP()
