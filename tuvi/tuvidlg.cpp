/*
 * Turns button clicks into robot commands and polls the current motion on a 100 ms timer. A motion
 * command stores its action in the global moveAction, whose status the timer shows and which the
 * stop button cancels. The timer also reads the edits into m_targetX and m_targetY, from which the
 * go-here button takes its target. Failures of these commands and of the poll end in showError,
 * which can close the dialog. The login has to assign the global platform before this dialog
 * opens.
 */
#include "tuvidlg.h"

#include <cstdlib>
#include <exception>

#include <kova/robot_platforms/tessaro_exceptions.h>

#include "tuvi.h"

namespace {

const LPCTSTR kErrorCaption = _T("错误");
const LPCTSTR kConnectionBox = _T("连接异常，程序关闭");
const LPCTSTR kTimeOutBox = _T("请求超时，请重试");
const LPCTSTR kGeneralBox = _T("发生异常，程序关闭");

constexpr UINT_PTR kStatusTimer = 1;

// A status without a case of its own shows as "Error".
LPCTSTR statusText(kova::core::ActionStatus status) {
  switch (status) {
    case kova::core::ActionStatusWaitingForStart:
      return _T("Waiting For Start");
    case kova::core::ActionStatusRunning:
      return _T("Running");
    case kova::core::ActionStatusFinished:
      return _T("Finished");
    case kova::core::ActionStatusPaused:
      return _T("Paused");
    case kova::core::ActionStatusStopped:
      return _T("Stopped");
    default:
      return _T("Error");
  }
}

}  // namespace

// The About box, from the system menu.
class CAboutDlg : public CDialogEx {
 public:
  CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAboutDlg, CDialogEx)
END_MESSAGE_MAP()

CtuviDlg::CtuviDlg(CWnd* pParent)
    : CDialogEx(IDD_TUVI_DIALOG, pParent), m_yaw(0), m_y(0), m_x(0), m_battery(0) {
  m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

// Serves both directions: UpdateData(TRUE) reads the controls into the members and
// UpdateData(FALSE) writes the members out, so a member changed between the two appears on screen.
void CtuviDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_POSITION_YAW, m_yaw);
  DDX_Text(pDX, IDC_POSITION_Y, m_y);
  DDX_Text(pDX, IDC_POSITION_X, m_x);
  DDX_Text(pDX, IDC_SDK_VERSION, m_sdkVersion);
  DDX_Text(pDX, IDC_FIRMWARE_VERSION, m_firmwareVersion);
  DDX_Text(pDX, IDC_BATTERY, m_battery);
  DDX_Text(pDX, IDC_MOTION_STATUS, m_motionStatus);
  DDX_Text(pDX, IDC_FIRMWARE_VERSION, m_firmwareVersion);
  DDX_Text(pDX, IDC_SDK_VERSION, m_sdkVersion);
  DDX_Text(pDX, IDC_EDIT_TARGET_X, m_targetX);
  DDX_Text(pDX, IDC_EDIT_TARGET_Y, m_targetY);
  DDX_Control(pDX, IDC_PICTURE, m_picture);
}

BEGIN_MESSAGE_MAP(CtuviDlg, CDialogEx)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDC_BUTTON_FORWARD, &CtuviDlg::OnBnClickedForward)
  ON_BN_CLICKED(IDC_BUTTON_TURNLEFT, &CtuviDlg::OnBnClickedTurnLeft)
  ON_BN_CLICKED(IDC_BUTTON_BACKWARD, &CtuviDlg::OnBnClickedBackward)
  ON_BN_CLICKED(IDC_BUTTON_TURNRIGHT, &CtuviDlg::OnBnClickedTurnRight)
  ON_BN_CLICKED(IDCANCEL, &CtuviDlg::OnBnClickedCancel)
  ON_WM_TIMER()
  ON_BN_CLICKED(IDC_BUTTON_GOHERE, &CtuviDlg::OnBnClickedGoHere)
  ON_BN_CLICKED(IDC_BUTTON_STOP, &CtuviDlg::OnBnClickedStop)
END_MESSAGE_MAP()

BOOL CtuviDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();

  // With FALSE, Windows hands out this window's own copy of the system menu, which may be changed;
  // its commands arrive in OnSysCommand.
  if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUTBOX);
    if (!strAboutMenu.IsEmpty()) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
    }
  }

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  m_motionStatus = _T("IDLE");
  // Puts the initial zeros into the numeric fields, which the template leaves empty, so the first
  // tick's read finds numbers there.
  UpdateData(FALSE);
  SetTimer(kStatusTimer, 100, nullptr);
  // The template marks no default button, so this is what makes Enter press the go-here button.
  SetDefID(IDC_BUTTON_GOHERE);
  return TRUE;
}

void CtuviDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  // Windows uses the low four bits of a system command internally, so they are masked off first:
  // 0xF012 compares as 0xF010. IDM_ABOUTBOX must have those bits clear to match.
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    CDialogEx::OnSysCommand(nID, lParam);
  }
}

void CtuviDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // The added 1 rounds an odd remainder up: a width of 37 with a 32-pixel icon gives (37 - 32 +
    // 1) / 2 = 3.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
  } else {
    CDialogEx::OnPaint();
  }
}

HCURSOR CtuviDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CtuviDlg::showError(LPCTSTR text, bool close) {
  m_errorBoxOpen = true;
  MessageBox(text, kErrorCaption, MB_OK);
  m_errorBoxOpen = false;
  if (close) {
    EndDialog(IDABORT);
  }
}

void CtuviDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kStatusTimer && !m_errorBoxOpen) {
    // Reads before writing because the UpdateData(FALSE) below rewrites the edits too; without
    // this step each tick would replace what the user is typing with the old text.
    UpdateData(TRUE);
    try {
      if (moveAction.isEmpty()) {
        m_motionStatus = _T("Idle");
      } else {
        m_motionStatus = statusText(moveAction.getStatus());
      }
    } catch (const kova::robot_platforms::ConnectionFailException&) {
      showError(kConnectionBox, true);
    } catch (const std::exception&) {
      showError(kGeneralBox, true);
    }
    UpdateData(FALSE);
  }
  CDialogEx::OnTimer(nIDEvent);
}

void CtuviDlg::moveInDirection(int direction) {
  // The handlers go from specific to general, as the std::exception one would otherwise take every
  // failure. If moveBy throws, moveAction keeps the previous action, so the status display and the
  // stop button still refer to that one.
  try {
    const kova::core::Direction d(direction);
    moveAction = platform.moveBy(d);
  } catch (const kova::robot_platforms::ConnectionFailException&) {
    showError(kConnectionBox, true);
  } catch (const kova::robot_platforms::RequestTimeOutException&) {
    // Kept for a reply with the request time-out code, which the library never raises today.
    showError(kTimeOutBox, false);
  } catch (const std::exception&) {
    showError(kGeneralBox, true);
  }
}

// The direction codes are 0 forward, 1 backward, 2 right and 3 left; each button must keep its
// own.
void CtuviDlg::OnBnClickedForward() { moveInDirection(0); }

void CtuviDlg::OnBnClickedBackward() { moveInDirection(1); }

void CtuviDlg::OnBnClickedTurnRight() { moveInDirection(2); }

void CtuviDlg::OnBnClickedTurnLeft() { moveInDirection(3); }

void CtuviDlg::OnBnClickedGoHere() {
  // The texts as the last tick read them.
  const double x = std::atof(m_targetX);
  // For both coordinates atof takes the leading number and ignores the rest: "1.5m" gives 1.5, and
  // empty text gives 0.
  const double y = std::atof(m_targetY);
  try {
    const kova::core::Location location(x, y, 0);
    moveAction = platform.moveTo(location, false, true);
  } catch (const kova::robot_platforms::ConnectionFailException&) {
    showError(kConnectionBox, true);
  } catch (const std::exception&) {
    showError(kGeneralBox, true);
  }
}

void CtuviDlg::OnBnClickedStop() {
  try {
    // Before the first command there is nothing to cancel. A cancelled action stays in moveAction,
    // so the timer goes on showing its status.
    if (!moveAction.isEmpty()) {
      moveAction.cancel();
    }
  } catch (const kova::robot_platforms::ConnectionFailException&) {
    showError(kConnectionBox, true);
  } catch (const std::exception&) {
    showError(kGeneralBox, true);
  }
}

void CtuviDlg::OnBnClickedCancel() {
  // Disconnects first, then ends the dialog with IDCANCEL, which InitInstance turns into exit code
  // 0.
  platform.disconnect();
  CDialog::OnCancel();
}
