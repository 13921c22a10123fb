/*
 * Prefills an address and, on OK, formats the four octets as dotted text for the connector, with
 * port 1445 and a 10000 ms time-out. The result goes into the global platform before the dialog
 * ends, so IDOK implies that the connector returned.
 */
#include "login.h"

#include <exception>

#include "tuvi.h"

IMPLEMENT_DYNAMIC(CLogin, CDialogEx)

BEGIN_MESSAGE_MAP(CLogin, CDialogEx)
  ON_BN_CLICKED(IDOK, &CLogin::OnBnClickedOk)
END_MESSAGE_MAP()

CLogin::Connector CLogin::connector = &kova::robot_platforms::TessaroCorePlatform::connect;

CLogin::CLogin(CWnd* pParent) : CDialogEx(IDD_LOGIN, pParent) {}

void CLogin::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_IPADDRESS, m_ipAddress);
}

BOOL CLogin::OnInitDialog() {
  CDialogEx::OnInitDialog();
  m_ipAddress.SetWindowText(_T("192.168.11.1"));
  return TRUE;
}

void CLogin::OnBnClickedOk() {
  BYTE IP0, IP1, IP2, IP3;
  m_ipAddress.GetAddress(IP0, IP1, IP2, IP3);
  CString strIP;
  strIP.Format(_T("%d.%d.%d.%d"), IP0, IP1, IP2, IP3);
  const std::string platformHost(strIP.GetString());
  try {
    // A throw from the connector skips both the assignment and OnOK, so platform keeps its former
    // value.
    platform = connector(platformHost, 1445, 10000);
    CDialog::OnOK();
  } catch (const std::exception&) {
    // Every library exception, a ConnectionFailException or a time-out alike.
    MessageBox(_T("连接机器人失败，请检查网络连接或是IP地址是否正确"), _T("错误"), MB_OK);
    EndDialog(IDABORT);
  }
}
