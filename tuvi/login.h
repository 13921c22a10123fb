// The login dialog: asks for the controller's IPv4 address and connects the platform.
// Ends with IDOK once connected, IDCANCEL when left, IDABORT after the failure box.
#pragma once

#include <functional>
#include <string>

#include <kova/robot_platforms/tessaro_core_platform.h>

#include "framework/framework.h"
#include "resource.h"

class CLogin : public CDialogEx {
  DECLARE_DYNAMIC(CLogin)

 public:
  // Connects to host and port within the time-out in ms.
  using Connector = std::function<kova::robot_platforms::TessaroCorePlatform(const std::string& host, int port,
                                                                              int timeoutMs)>;
  // What the login connects with: TessaroCorePlatform::connect unless a test sets another.
  static Connector connector;

  explicit CLogin(CWnd* pParent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnBnClickedOk();

  CIPAddressCtrl m_ipAddress;

  DECLARE_MESSAGE_MAP()
};
