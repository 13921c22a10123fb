/*
 * Runs the login and then the main dialog as modal dialogs inside InitInstance, which returns
 * FALSE so that no further message loop starts. Their results become m_exitCode, which
 * ExitInstance passes on unless the base class returns a non-zero code.
 */
#include "tuvi.h"

#include <memory>

#include "login.h"
#include "tuvidlg.h"

BEGIN_MESSAGE_MAP(CtuviApp, CWinApp)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CtuviApp theApp;
kova::robot_platforms::TessaroCorePlatform platform;
kova::actions::MoveAction moveAction;

CtuviApp::CtuviApp() = default;

BOOL CtuviApp::InitInstance() {
  INITCOMMONCONTROLSEX InitCtrls;
  InitCtrls.dwSize = sizeof(InitCtrls);
  InitCtrls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&InitCtrls);

  CWinApp::InitInstance();
  AfxEnableControlContainer();
  auto pShellManager = std::make_unique<CShellManager>();
  SetRegistryKey(_T("Local AppWizard-Generated Applications"));

  CLogin cLogin;
  const INT_PTR login = cLogin.DoModal();
  if (login != IDOK) {
    // Leaving by choice is a normal end: IDCANCEL gives 0, while IDABORT or a failed DoModal gives
    // 1.
    m_exitCode = login == IDCANCEL ? 0 : 1;
    pShellManager.reset();
    return FALSE;
  }

  CtuviDlg dlg;
  m_pMainWnd = &dlg;
  m_exitCode = dlg.DoModal() == IDCANCEL ? 0 : 1;
  m_pMainWnd = nullptr;  // the dialog goes with this scope

  pShellManager.reset();
  return FALSE;
}

int CtuviApp::ExitInstance() {
  moveAction = kova::actions::MoveAction();
  platform = kova::robot_platforms::TessaroCorePlatform();
  const int code = CWinApp::ExitInstance();
  return code != 0 ? code : m_exitCode;
}
