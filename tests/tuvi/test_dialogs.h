// Dialogs on the console's templates, written the way dialog code uses the framework.
#pragma once

#include <string>

#include "framework/framework.h"
#include "framework/headless_driver.h"
#include "resource.h"

// Login template: reads the address on OK, as the console does.
class AddressDialog : public CDialogEx {
  DECLARE_DYNAMIC(AddressDialog)

 public:
  AddressDialog() : CDialogEx(IDD_LOGIN) {}

  std::string host;
  int filledFields = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IPADDRESS, address_);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    address_.SetWindowText("192.168.11.1");
    return TRUE;
  }
  afx_msg void OnBnClickedOk() {
    BYTE b0, b1, b2, b3;
    filledFields = address_.GetAddress(b0, b1, b2, b3);
    CString text;
    text.Format("%d.%d.%d.%d", b0, b1, b2, b3);
    host = text.GetString();
    CDialog::OnOK();
  }

  CIPAddressCtrl address_;
  DECLARE_MESSAGE_MAP()
};

// About template, with the base behaviour only.
class AboutDialog : public CDialogEx {
 public:
  AboutDialog() : CDialogEx(IDD_ABOUTBOX) {}
};

// Main template with a 100 ms timer, a system-menu About item and buttons that show a
// message box, block, or end the dialog.
class MainDialog : public CDialogEx {
 public:
  explicit MainDialog(tuvi::framework::HeadlessDriver& driver) : CDialogEx(IDD_TUVI_DIALOG), driver_(driver) {}

  int ticks = 0;
  int goHereClicks = 0;
  int cancelClicks = 0;
  int aboutResult = 0;
  int boxResult = 0;

 protected:
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    if (CMenu* menu = GetSystemMenu(FALSE)) {
      CString about;
      if (about.LoadString(IDS_ABOUTBOX) && !about.IsEmpty()) {
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
      }
    }
    SetTimer(1, 100, nullptr);
    SetDefID(IDC_BUTTON_GOHERE);
    return TRUE;
  }
  afx_msg void OnSysCommand(UINT id, LPARAM lParam) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
      AboutDialog about;
      aboutResult = static_cast<int>(about.DoModal());
    } else {
      CDialogEx::OnSysCommand(id, lParam);
    }
  }
  afx_msg void OnTimer(UINT_PTR id) {
    if (id == 1) {
      ++ticks;
    }
    CDialogEx::OnTimer(id);
  }
  afx_msg void OnBnClickedGoHere() { ++goHereClicks; }
  afx_msg void OnBnClickedForward() { boxResult = MessageBox("连接异常，程序关闭", "错误", MB_OK); }
  afx_msg void OnBnClickedTurnLeft() { driver_.block(1000); }
  afx_msg void OnBnClickedCancel() {
    ++cancelClicks;
    CDialogEx::OnCancel();
  }

  tuvi::framework::HeadlessDriver& driver_;
  DECLARE_MESSAGE_MAP()
};
