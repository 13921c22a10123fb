// The application object, its entry, and what the start-up sequence calls.
#pragma once

#include <string>

#include "c_cmd_target.h"

class CWnd;

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)

 public:
  // The one application object registers itself; without a name the program's file
  // name is used.
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;

  // Start-up; FALSE ends the application (the framework has no message loop of its own).
  virtual BOOL InitInstance();
  // Clean-up; the result is the program's exit code.
  virtual int ExitInstance();

  // Root of the application's profile; stored only (nothing reads a profile).
  void SetRegistryKey(LPCTSTR key);
  // Icon resource `id`, null when there is none.
  HICON LoadIcon(UINT id) const;

  CWnd* m_pMainWnd = nullptr;
  const char* m_pszAppName;
  const char* m_pszRegistryKey = nullptr;

  // Sets the name when the application was constructed without one.
  void setDefaultName(const std::string& name);

  afx_msg void OnHelp();

  DECLARE_MESSAGE_MAP()

 private:
  std::string appName_;
  std::string registryKey_;
};

CWinApp* AfxGetApp();

// The control container: nothing to enable here.
class COccManager;
void AfxEnableControlContainer(COccManager* manager = nullptr);

// Common controls are always available; TRUE when the structure's size is right.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

// The shell manager: nothing to manage here.
class CShellManager {};

namespace tuvi::framework {
// Runs the application object: InitInstance, then ExitInstance; returns the exit code
// (1 without an application object, when InitInstance asks for a message loop, or when
// it throws, which is reported on standard error).
int runApplication(int argc, char** argv);
}  // namespace tuvi::framework
