// A small dialog program for the display test: the login template twice, then the main
// template with its About box on the system menu. It prints what the login dialog read,
// when each dialog has started ticking, how often the main dialog repainted while its
// first ticks were slow, and whether its timer fired while its message box was open.
#include <chrono>
#include <cstdio>
#include <thread>

#include "framework/framework.h"
#include "resource.h"

namespace {

void say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

class DemoLogin : public CDialogEx {
 public:
  explicit DemoLogin(int number) : CDialogEx(IDD_LOGIN), number_(number) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IPADDRESS, address_);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    address_.SetWindowText("192.168.11.1");
    SetTimer(1, 100, nullptr);
    return TRUE;
  }
  afx_msg void OnTimer(UINT_PTR id) {
    KillTimer(id);
    CString line;
    line.Format("login %d ready", number_);
    say(line);
  }
  afx_msg void OnBnClickedOk() {
    BYTE b0, b1, b2, b3;
    const int filled = address_.GetAddress(b0, b1, b2, b3);
    CString line;
    line.Format("address %d.%d.%d.%d filled %d", b0, b1, b2, b3, filled);
    say(line);
    CDialog::OnOK();
  }

  CIPAddressCtrl address_;
  int number_;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DemoLogin, CDialogEx)
  ON_WM_TIMER()
  ON_BN_CLICKED(IDOK, &DemoLogin::OnBnClickedOk)
END_MESSAGE_MAP()

class DemoMain : public CDialogEx {
 public:
  DemoMain() : CDialogEx(IDD_TUVI_DIALOG) { icon_ = AfxGetApp()->LoadIcon(IDR_MAINFRAME); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialogEx::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_POSITION_X, x_);
    DDX_Text(pDX, IDC_BATTERY, battery_);
    DDX_Text(pDX, IDC_MOTION_STATUS, status_);
  }
  BOOL OnInitDialog() override {
    CDialogEx::OnInitDialog();
    if (CMenu* menu = GetSystemMenu(FALSE)) {
      CString about;
      if (about.LoadString(IDS_ABOUTBOX) && !about.IsEmpty()) {
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
      }
    }
    SetIcon(icon_, TRUE);
    SetIcon(icon_, FALSE);
    status_ = "IDLE";
    UpdateData(FALSE);
    SetTimer(1, 100, nullptr);
    SetDefID(IDC_BUTTON_GOHERE);
    return TRUE;
  }
  afx_msg void OnTimer(UINT_PTR id) {
    ++ticks_;
    // The first ticks each take longer than the period, as a slow request would: the
    // window must still repaint between them.
    if (ticks_ <= kSlowTicks) {
      status_.Format("slow tick %d", ticks_);
      UpdateData(FALSE);
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      if (ticks_ == 1) {
        paintsAfterFirstTick_ = paints_;
      }
    } else if (ticks_ == kSlowTicks + 1) {
      CString line;
      line.Format("paints between slow ticks %d", paints_ - paintsAfterFirstTick_);
      say(line);
      say("main ready");
    }
    if (boxOpen_ && ticks_ == ticksBeforeBox_ + 1) {
      say("tick while the box is open");
    }
    CDialogEx::OnTimer(id);
  }
  afx_msg void OnSysCommand(UINT id, LPARAM lParam) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
      CDialogEx about(IDD_ABOUTBOX);
      CString line;
      line.Format("about result %d", static_cast<int>(about.DoModal()));
      say(line);
    } else {
      CDialogEx::OnSysCommand(id, lParam);
    }
  }
  afx_msg void OnPaint() {
    ++paints_;
    CDialogEx::OnPaint();
  }
  afx_msg void OnBnClickedGoHere() {
    ticksBeforeBox_ = ticks_;
    boxOpen_ = true;
    MessageBox("请求超时，请重试", "错误", MB_OK);
    boxOpen_ = false;
    CString line;
    line.Format("ticks during the box %d", ticks_ - ticksBeforeBox_);
    say(line);
  }

  HICON icon_;
  double x_ = 0;
  int battery_ = 0;
  CString status_;
  static constexpr int kSlowTicks = 5;
  int ticks_ = 0;
  int paints_ = 0;
  int paintsAfterFirstTick_ = 0;
  int ticksBeforeBox_ = 0;
  bool boxOpen_ = false;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DemoMain, CDialogEx)
  ON_WM_SYSCOMMAND()
  ON_WM_TIMER()
  ON_WM_PAINT()
  ON_BN_CLICKED(IDC_BUTTON_GOHERE, &DemoMain::OnBnClickedGoHere)
END_MESSAGE_MAP()

class DemoApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    CWinApp::InitInstance();
    for (int number = 1; number <= 2; ++number) {
      DemoLogin login(number);
      if (login.DoModal() != IDOK) {
        say("login cancelled");
        return FALSE;
      }
    }
    DemoMain main;
    m_pMainWnd = &main;
    CString line;
    line.Format("main result %d", static_cast<int>(main.DoModal()));
    say(line);
    return FALSE;
  }
};

DemoApp theApp;

}  // namespace
