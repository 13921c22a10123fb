// The console's main dialog: drives the robot and shows the status of the last motion.
#pragma once

#include "framework/framework.h"
#include "resource.h"

class CtuviDlg : public CDialogEx {
 public:
  explicit CtuviDlg(CWnd* pParent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg void OnBnClickedForward();
  afx_msg void OnBnClickedTurnLeft();
  afx_msg void OnBnClickedBackward();
  afx_msg void OnBnClickedTurnRight();
  afx_msg void OnBnClickedCancel();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnBnClickedGoHere();
  afx_msg void OnBnClickedStop();

  HICON m_hIcon;
  double m_yaw;
  double m_y;
  double m_x;
  int m_battery;
  CString m_motionStatus;
  CString m_firmwareVersion;
  CString m_sdkVersion;
  CString m_targetX;
  CString m_targetY;
  CStatic m_picture;

  DECLARE_MESSAGE_MAP()

 private:
  // A direction button: moveBy with the direction, its action kept as the current one.
  void moveInDirection(int direction);
  // Shows an error box; a closing box then ends the dialog with IDABORT. While the box is
  // open the timer's ticks do nothing, so one failure opens one box.
  void showError(LPCTSTR text, bool close);

  bool m_errorBoxOpen = false;
};
